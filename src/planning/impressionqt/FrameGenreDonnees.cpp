#include "planning/impressionqt/FrameGenreDonnees.h"

#include <algorithm>

namespace korvo {

namespace {

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

}  // namespace

TFrameGenreDonnees::TFrameGenreDonnees(QWidget* AOwner) : TKvSkinFrame(AOwner) {}

bool TFrameGenreDonnees::ConstruireFiche() {
  setObjectName("FrameGenreDonnees");
  LabelTypeDonneesExport = new QLabel(this);
  LabelTypeDonneesExport->setObjectName("LabelTypeDonneesExport");
  LabelTypeDonneesExport->setGeometry(8, 8, 170, 17);
  CBTypeDonnees = new TKvbsSkinComboBox(this);
  CBTypeDonnees->setObjectName("CBTypeDonnees");
  CBTypeDonnees->setGeometry(182, 8, 160, 17);
  CBAvecLesParties = new TKvSkinCheckBox(this);
  CBAvecLesParties->setObjectName("CBAvecLesParties");
  CBAvecLesParties->setGeometry(354, 8, 200, 17);
  CBTypeDonnees->OnChange = [this](TKvbsSkinComboBox*) { CBTypeDonneesChange(); };
  CBAvecLesParties->OnClick = [this](QWidget*) { CBAvecLesPartiesClick(); };
  resize(600, 32);
  return true;
}

void TFrameGenreDonnees::Initialiser(bool APartiesProposees, TApresChangement AApresChangement,
                                     TAvantChangement AAvantChangement) {
  FApresChangement = std::move(AApresChangement);
  FAvantChangement = std::move(AAvantChangement);
  FPartiesProposees = APartiesProposees;
  LabelTypeDonneesExport->setText(Q(FrameGenreDonnees_RS_TypeDonnees) + " : ");
  FGenres = {ProfesseurImp, ClasseImp, GroupeImp, SalleImp};
  const bool eleves = BaseEnCoursGereLesEleves();
  if (eleves) FGenres.push_back(EleveImp);
  if (FGenre == EleveImp && !eleves) FGenre = ProfesseurImp;
  CBTypeDonnees->ViderSansEvenement();
  for (const TChaineRessource* texte : {&FrameGenreDonnees_RS_Enseignants, &FrameGenreDonnees_RS_Promotion,
                                        &FrameGenreDonnees_RS_Regroupement, &FrameGenreDonnees_RS_Salles})
    CBTypeDonnees->AjouterSansEvenement(Q(*texte));
  if (eleves) CBTypeDonnees->AjouterSansEvenement(Q(FrameGenreDonnees_RS_Etudiants));
  const auto rang = std::find(FGenres.begin(), FGenres.end(), FGenre);
  CBTypeDonnees->SelectionnerSansEvenement(rang != FGenres.end() ? static_cast<int>(rang - FGenres.begin()) : 0);
  RafraichirParties();
}

void TFrameGenreDonnees::RafraichirParties() {
  const bool visible = FPartiesProposees && (FGenre == GroupeImp || FGenre == ClasseImp);
  CBAvecLesParties->setVisible(visible);
  CBAvecLesParties->SetCaption(
      Q(FGenre == GroupeImp ? FrameGenreDonnees_RS_AvecComposantes : FrameGenreDonnees_RS_AvecTDOptions));
  CBAvecLesParties->SetCheckedSansEvenement(visible && FAvecLesParties);
}

void TFrameGenreDonnees::CBTypeDonneesChange() {
  const int rang = CBTypeDonnees->currentIndex();
  if (rang < 0 || rang >= static_cast<int>(FGenres.size())) return;
  if (FAvantChangement) FAvantChangement(CBTypeDonnees);
  FGenre = FGenres[static_cast<size_t>(rang)];
  RafraichirParties();
  if (FApresChangement) FApresChangement();
}

void TFrameGenreDonnees::CBAvecLesPartiesClick() {
  FAvecLesParties = CBAvecLesParties->Checked() && CBAvecLesParties->isVisibleTo(this);
}

void TFrameGenreDonnees::SetAvecLesParties(bool AValeur) {
  FAvecLesParties = AValeur;
  CBAvecLesParties->SetCheckedSansEvenement(CBAvecLesParties->isVisibleTo(this) && AValeur);
}

}  // namespace korvo
