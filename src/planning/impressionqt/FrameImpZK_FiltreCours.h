// TFrameFiltreCoursAImprimer: the check boxes of the course filter of a print or calendar export, in panels shown by
// resource kind (cancelled courses, a group's components, a class, TD or option and its links, a partition, room
// reservation requests), set from and read into a filter set. Main thread only.
#pragma once

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <array>
#include <functional>
#include <utility>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/impression/ImpressionOptions.h"
#include "planning/impression/SupImpressionUtilCommun.h"

namespace korvo {

KORVO_RS(FrameImpZK_FiltreCours, CoursAnnules, "Cours annulés");
KORVO_RS(FrameImpZK_FiltreCours, PourUnRegroupement, "Pour un regroupement");
KORVO_RS(FrameImpZK_FiltreCours, CoursDesComposantes, "Cours des composantes");
KORVO_RS(FrameImpZK_FiltreCours, PourUneClasse, "Pour une promotion");
KORVO_RS(FrameImpZK_FiltreCours, CoursDeLaClasse, "Cours de la promotion");
KORVO_RS(FrameImpZK_FiltreCours, CoursDesTD, "Cours des TD");
KORVO_RS(FrameImpZK_FiltreCours, CoursDesOptions, "Cours des options");
KORVO_RS(FrameImpZK_FiltreCours, CoursDesClassesLiees, "Cours des promotions liées");
KORVO_RS(FrameImpZK_FiltreCours, PourUnTD, "Pour un TD");
KORVO_RS(FrameImpZK_FiltreCours, CoursDesPartiesLiees, "Cours des TD et options lié(e)s");
KORVO_RS(FrameImpZK_FiltreCours, PourUneOption, "Pour une option");
KORVO_RS(FrameImpZK_FiltreCours, PourUnePartition, "Pour une partition");
KORVO_RS(FrameImpZK_FiltreCours, CoursDesTDEtOptions, "Cours des TD et options");
KORVO_RS(FrameImpZK_FiltreCours, DemandesReservation, "Demandes de réservation");

class TFrameFiltreCoursAImprimer : public TKvSkinFrame {
 public:
  using TRappelChangement = std::function<void(QWidget* ASender)>;

  explicit TFrameFiltreCoursAImprimer(QWidget* AOwner = nullptr);

  // The partitions panel is shown for a class or a partition when AAvecPartitions; ASecond is kept unread.
  void Initialiser(TypeGenreRessourceImp AGenre, TypeOptionsFiltreCours AFiltre, bool AAvecCoursAnnules, bool ASecond,
                   TRappelChangement AChangement, bool AAvecPartitions);
  // Ticks each box whose element is in the set, without click events.
  void AfficherFiltre(TypeOptionsFiltreCours AFiltre);
  // The elements of the ticked, enabled boxes not hidden themselves (a box of a hidden panel counts); the elements
  // without a box are never in it.
  TypeOptionsFiltreCours LireFiltre() const;
  void CheckBoxFiltreCoursClick(QWidget* ASender);

  QScrollArea* ScrollBox = nullptr;
  TKvSkinPanel* PanelFiltreCours = nullptr;
  TKvSkinPanel* PanelCoursAnnule = nullptr;
  TKvSkinPanel* PanelRegroupement = nullptr;
  TKvSkinPanel* PanelDiplomeSeul = nullptr;
  TKvSkinPanel* PanelPartitions = nullptr;
  TKvSkinPanel* PanelRegrouperTDOptions = nullptr;
  TKvSkinPanel* PanelDemandeReservations = nullptr;
  QLabel* LabelPourUnRegroupement = nullptr;
  QLabel* LabelPourUnDiplome = nullptr;
  QLabel* LabelPourUnTD = nullptr;
  QLabel* LabelPourUneOption = nullptr;
  QLabel* LabelPourUnePartition = nullptr;
  TKvSkinCheckBox* CheckBoxCoursAnnules = nullptr;
  TKvSkinCheckBox* CheckBoxPourRegroupementCoursComposantes = nullptr;
  TKvSkinCheckBox* CheckBoxPourDiplomeCoursDiplome = nullptr;
  TKvSkinCheckBox* CheckBoxPourDiplomeCoursTD = nullptr;
  TKvSkinCheckBox* CheckBoxPourDiplomeCoursOptions = nullptr;
  TKvSkinCheckBox* CheckBoxPourDiplomeCoursDiplomesLies = nullptr;
  TKvSkinCheckBox* CheckBoxPourTDCoursDiplome = nullptr;
  TKvSkinCheckBox* CheckBoxPourTDCoursPartiesLies = nullptr;
  TKvSkinCheckBox* CheckBoxPourTDCoursDiplomesLies = nullptr;
  TKvSkinCheckBox* CheckBoxPourOptionCoursDiplome = nullptr;
  TKvSkinCheckBox* CheckBoxPourOptionCoursPartiesLies = nullptr;
  TKvSkinCheckBox* CheckBoxPourOptionCoursDiplomesLies = nullptr;
  TKvSkinCheckBox* CheckBoxPourPartionCoursDiplome = nullptr;
  TKvSkinCheckBox* CheckBoxPourPartitionCoursTD = nullptr;
  TKvSkinCheckBox* CheckBoxFusionCoursPartie = nullptr;
  TKvSkinCheckBox* CheckBoxDemandeReservations = nullptr;

  TypeGenreRessourceImp Genre() const { return FGenre; }

 protected:
  // FrameCreate: the panels, boxes and captions.
  bool ConstruireFiche() override;

 private:
  void Disposer();
  // The 15 box and element pairs.
  std::array<std::pair<TKvSkinCheckBox*, TypeOptionFiltreCours>, 15> Paires() const;

  TypeGenreRessourceImp FGenre = ProfesseurImp;
  bool FAvecCoursAnnules = false;
  bool FSecond = false;
  bool FAvecPartitions = false;
  TRappelChangement FChangement;
};

}  // namespace korvo
