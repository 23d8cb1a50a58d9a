#include "serveur/EcrParam.h"

#include <cstdio>

#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

namespace {
// The layout of the window outside the conversion mode.
constexpr TypeRectangleControle kGroupBox4{8, 8, 345, 50};
constexpr TypeRectangleControle kPanel1{8, 64, 345, 230};
constexpr TypeRectangleControle kOKBtn{190, 300, 75, 25};
constexpr TypeRectangleControle kCancelBtn{275, 300, 75, 25};
constexpr int32_t kMarge = 5;

std::string DateCourte(TDateTime date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}
}  // namespace

TFicheParametresAutorisations::TFicheParametresAutorisations()
    : Titre(LireChaine(EcrParam_RS_Titre)),
      TitreJoursOuvres(LireChaine(EcrParam_RS_JoursOuvres) + " "),
      TitreHeuresParJour(LireChaine(EcrParam_RS_HeuresParJour) + " "),
      TitrePasHoraire(LireChaine(EcrParam_RS_PasHoraire) + " "),
      TitrePremierLundi(LireChaine(EcrParam_RS_PremierLundi) + " "),
      LibellesBoutons{"10 " + LireChaine(EcrParam_RS_Minutes), "15 " + LireChaine(EcrParam_RS_Minutes),
                      "30 " + LireChaine(EcrParam_RS_Minutes), "1 " + LireChaine(EcrParam_RS_Heure)},
      LibelleAnnuler(LireChaine(EcrParam_RS_Annuler)),
      LibelleValider(LireChaine(EcrParam_RS_Valider)),
      GroupBox4(kGroupBox4),
      Panel1(kPanel1),
      OKBtn(kOKBtn),
      CancelBtn(kCancelBtn),
      HauteurClient(kOKBtn.Bas() + kMarge),
      FParametres(korvo::CreerRef<TSupParametrageCreationBase>()) {
  for (int32_t c = 0; c < kNombreJours; ++c) TitresColonnesJours[static_cast<size_t>(c)] = std::to_string(c + 1);
  for (int32_t h = 2; h <= 24; ++h) ElementsHeures.push_back(std::to_string(h) + " " + LireChaine(EcrParam_RS_Heures));
}

void TFicheParametresAutorisations::Afficher(const TSupParametrageCreationBase& parametres, bool modeConversion) {
  TSupParametrageCreationBase& copie = *FParametres;
  copie.PremierLundi = parametres.PremierLundi;
  copie.JoursOuvres = parametres.JoursOuvres;
  copie.PlacesParHeure = parametres.PlacesParHeure;
  copie.HeuresParJour = parametres.HeuresParJour;
  copie.ModeConversion = modeConversion;
  FResultatOK = false;
  AideActive = !modeConversion;
  TextePremierLundi = DateCourte(copie.PremierLundi);
  BoutonSelectionne = -1;
  for (size_t i = 0; i < kPlacesParHeureDesBoutons.size(); ++i)
    if (kPlacesParHeureDesBoutons[i] == copie.PlacesParHeure) BoutonSelectionne = static_cast<int32_t>(i);
  IndiceHeures = copie.HeuresParJour - 2;
  PremierLundiVisible = !modeConversion;
  GroupBox4 = kGroupBox4;
  Panel1 = kPanel1;
  OKBtn = kOKBtn;
  CancelBtn = kCancelBtn;
  if (modeConversion) {
    Panel1.Haut = kGroupBox4.Haut;
    OKBtn.Haut = CancelBtn.Haut = Panel1.Bas() + kMarge;
  }
  HauteurClient = OKBtn.Bas() + kMarge;
}

void TFicheParametresAutorisations::CliquerJour(int32_t colonne, bool doubleClic) {
  if (doubleClic || colonne <= 0 || colonne >= kNombreJours) return;
  FParametres->JoursOuvres ^= BitJourZK(colonne + 1);
}

void TFicheParametresAutorisations::SaisirPremierLundi(TDateTime date) {
  FParametres->PremierLundi = TMethodesCalendrier::LundiLePlusProche(date);
  TextePremierLundi = DateCourte(FParametres->PremierLundi);
}

void TFicheParametresAutorisations::Valider() {
  FResultatOK = true;
  if (BoutonSelectionne >= 0 && BoutonSelectionne < static_cast<int32_t>(kPlacesParHeureDesBoutons.size()))
    FParametres->PlacesParHeure = kPlacesParHeureDesBoutons[static_cast<size_t>(BoutonSelectionne)];
  if (IndiceHeures >= 0 && IndiceHeures < static_cast<int32_t>(ElementsHeures.size()))
    FParametres->HeuresParJour = IndiceHeures + 2;
}

TFicheParametresAutorisations::TypeCelluleJour TFicheParametresAutorisations::PeindreJour(int32_t colonne) const {
  TypeCelluleJour cellule;
  if (colonne < 0 || colonne >= kNombreJours) return cellule;
  cellule.Texte = TJourZK::JourToStr(colonne + 1, true, false, false);
  cellule.Gris = !FParametres->Contient(colonne + 1);
  return cellule;
}

}  // namespace korvo
