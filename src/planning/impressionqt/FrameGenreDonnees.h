// TFrameGenreDonnees: the choice of the kind of resources an export is about (teachers, classes, groups, rooms, and
// students when the base manages them) and the box that adds the parts of classes and groups. Main thread only.
#pragma once

#include <QtWidgets/QLabel>
#include <functional>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/impression/ReglagesExportICALAuto.h"

namespace korvo {

KORVO_RS(FrameGenreDonnees, TypeDonnees, "Type de données à exporter");
KORVO_RS(FrameGenreDonnees, Enseignants, "Enseignants");
KORVO_RS(FrameGenreDonnees, Promotion, "Promotion");
KORVO_RS(FrameGenreDonnees, Regroupement, "Regroupement");
KORVO_RS(FrameGenreDonnees, Salles, "Salles");
KORVO_RS(FrameGenreDonnees, Etudiants, "Etudiants");
KORVO_RS(FrameGenreDonnees, AvecComposantes, "avec les composantes");
KORVO_RS(FrameGenreDonnees, AvecTDOptions, "avec les TD/Options");

class TFrameGenreDonnees : public TKvSkinFrame {
 public:
  using TAvantChangement = std::function<void(QWidget* ASender)>;
  using TApresChangement = std::function<void()>;

  explicit TFrameGenreDonnees(QWidget* AOwner = nullptr);

  // The students' kind is offered when the planning base in use manages students.
  void Initialiser(bool APartiesProposees, TApresChangement AApresChangement, TAvantChangement AAvantChangement);
  void SetAvecLesParties(bool AValeur);
  TypeGenreRessourceImp Genre() const { return FGenre; }
  // Before Initialiser.
  void SetGenre(TypeGenreRessourceImp AGenre) { FGenre = AGenre; }
  bool AvecLesParties() const { return FAvecLesParties; }
  // The kinds of the combo box's rows.
  const std::vector<TypeGenreRessourceImp>& Genres() const { return FGenres; }

  void CBTypeDonneesChange();
  void CBAvecLesPartiesClick();

  QLabel* LabelTypeDonneesExport = nullptr;
  TKvbsSkinComboBox* CBTypeDonnees = nullptr;
  TKvSkinCheckBox* CBAvecLesParties = nullptr;

 protected:
  bool ConstruireFiche() override;

 private:
  void RafraichirParties();

  TypeGenreRessourceImp FGenre = ProfesseurImp;
  bool FAvecLesParties = false;
  bool FPartiesProposees = false;
  TAvantChangement FAvantChangement;
  TApresChangement FApresChangement;
  std::vector<TypeGenreRessourceImp> FGenres;
};

}  // namespace korvo
