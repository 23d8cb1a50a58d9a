// TFrameImpOptionsICal: the options of an iCalendar export of one resource kind: the event label's and the details'
// choice trees, the empty-calendar box and the course filter, editing a TOptionsCibleICALZK in place. Main thread
// only.
#pragma once

#include <memory>

#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvSkinTreeControl.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/impressionqt/FrameImpZK_FiltreCours.h"
#include "planning/impressionqt/SupImpressionChoixRenduClient.h"

class QMouseEvent;

namespace korvo {

KORVO_RS(FrameImpZK_OptionsICal, LibelleEvenement, "Le libellé d'événement");
KORVO_RS(FrameImpZK_OptionsICal, Details, "Les détails");
KORVO_RS(FrameImpZK_OptionsICal, CoursAImprimer, "Cours à imprimer");
KORVO_RS(FrameImpZK_OptionsICal, IgnorerCalendrierVide,
         "Ne pas générer de fichier au format iCal si l'emploi du temps est vide");
KORVO_RS(FrameImpZK_OptionsICal, PromotionsMinuscule, "promotions");

class TFrameImpOptionsICal : public TKvSkinFrame {
 public:
  explicit TFrameImpOptionsICal(QWidget* AOwner = nullptr);
  ~TFrameImpOptionsICal() override;

  // The options are edited in place (not owned; they outlive the frame's use).
  void Initialiser(TypeGenreRessourceImp AGenre, TOptionsCibleICALZK* AOptions, bool AAvecPartitions);

  void TCLibEvenementMouseUp(QMouseEvent* AEvent);
  void TCDetailsMouseUp(QMouseEvent* AEvent);
  void CBIgnorerCalendrierVideClick();

  TKvSkinPanel* PanelTreeViews = nullptr;
  TKvSkinGroupBox* GBLibEvenement = nullptr;
  TKvSkinTreeControl* TCLibEvenement = nullptr;
  TKvSkinGroupBox* GBDetails = nullptr;
  TKvSkinTreeControl* TCDetails = nullptr;
  TKvSkinPanel* PanelOptions = nullptr;
  TKvSkinGroupBox* GroupBoxCalendrierVide = nullptr;
  TKvSkinCheckBox* CBIgnorerCalendrierVide = nullptr;
  TKvSkinPanel* PanelOptionsDiplome = nullptr;
  TKvSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
  TFrameFiltreCoursAImprimer* FrameFiltre = nullptr;

 protected:
  // KvSkinFrameCreate: the controls, the two choice lists and the filter frame.
  bool ConstruireFiche() override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Disposer();
  void RemplirArbre(TImpChoixRenduClient& AChoix, TRenduCoursZK& ARendu);

  TypeGenreRessourceImp FGenre = ProfesseurImp;
  TOptionsCibleICALZK* FOptions = nullptr;
  std::unique_ptr<TImpChoixRenduClient> FChoixLibEvenement;
  std::unique_ptr<TImpChoixRenduClient> FChoixDetails;
};

}  // namespace korvo
