#include "Librairies/DialoguesKorvo/I_Saisies.h"

#include <algorithm>

namespace korvo {

namespace {

// Constant-initialised process-wide state (main thread).
uint8_t gEtatFinSaisie = 0;
IControleDynamiqueSaisie* gControleDynamique = nullptr;
TTestSaisieEnCours gTestSaisieEnCours = nullptr;

}  // namespace

uint8_t GetEtatFinSaisie() { return gEtatFinSaisie; }

void SetEtatFinSaisie(uint8_t AFlags, bool ARemplacer) {
  gEtatFinSaisie = ARemplacer ? AFlags : static_cast<uint8_t>(gEtatFinSaisie | AFlags);
}

void SetControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle) { gControleDynamique = AControle; }
IControleDynamiqueSaisie* GetControleDynamiqueSaisie() { return gControleDynamique; }

bool SaisieDynamiqueEnCours() { return gControleDynamique != nullptr && gControleDynamique->EstVisible(); }

void SetTestSaisieEnCours(TTestSaisieEnCours ATest) { gTestSaisieEnCours = ATest; }

bool TerminerSaisieEnCours(bool AAnnuler) {
  const bool enCours = gTestSaisieEnCours != nullptr ? gTestSaisieEnCours() : SaisieDynamiqueEnCours();
  if (!enCours) {
    return false;
  }
  SetEtatFinSaisie(
      AAnnuler ? FinSaisieValidee | FinSaisieAnnulee : FinSaisieValidee | FinSaisieTouche | FinSaisieSortie, true);
  return true;
}

bool SaisieAcceptee() { return (gEtatFinSaisie & FinSaisieAnnulee) == 0; }
bool SaisieAccepteeSansSortie() { return (gEtatFinSaisie & (FinSaisieAnnulee | FinSaisieSortie)) == 0; }

void TracerChargementModule(const std::string&) {}

bool EstToucheDeValidation(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                           bool ACurseurFin, std::initializer_list<TToucheSaisie> AListe,
                           TypeToucheDeValidation& AType) {
  AType = TypeToucheDeValidation::tvAucune;
  if (std::find(AListe.begin(), AListe.end(), ATouche) == AListe.end()) {
    return false;
  }
  using enum TypeToucheDeValidation;
  const bool shift = AModificateurs.Shift;
  const bool ctrl = AModificateurs.Ctrl;
  switch (ATouche) {
    case TToucheSaisie::tsTabulation:
      AType = shift ? tvTabulationArriere : tvTabulationAvant;
      return true;
    case TToucheSaisie::tsRetour:
      AType = tvRetour;
      return !shift;
    case TToucheSaisie::tsPageHaut:
      AType = tvPageHaut;
      return true;
    case TToucheSaisie::tsPageBas:
      AType = tvPageBas;
      return true;
    case TToucheSaisie::tsFin:
      AType = tvFin;
      return ctrl;
    case TToucheSaisie::tsDebut:
      AType = tvDebut;
      return ctrl;
    case TToucheSaisie::tsFlecheGauche:
      AType = tvFlecheGauche;
      return ctrl || ACurseurDebut;
    case TToucheSaisie::tsFlecheHaut:
      AType = tvFlecheHaut;
      return !shift;
    case TToucheSaisie::tsFlecheDroite:
      AType = tvFlecheDroite;
      return ctrl || ACurseurFin;
    case TToucheSaisie::tsFlecheBas:
      AType = tvFlecheBas;
      return !shift;
    case TToucheSaisie::tsAutre:
      break;
  }
  return false;
}

bool ToucheValidationRetour(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                            TypeToucheDeValidation& AType, bool ACurseurFin) {
  return EstToucheDeValidation(ATouche, AModificateurs, ACurseurDebut, ACurseurFin, {TToucheSaisie::tsRetour}, AType);
}

bool ToucheValidationRetourTabulation(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                                      TypeToucheDeValidation& AType, bool ACurseurFin) {
  return EstToucheDeValidation(ATouche, AModificateurs, ACurseurDebut, ACurseurFin,
                               {TToucheSaisie::tsRetour, TToucheSaisie::tsTabulation}, AType);
}

bool ToucheValidationGrille(TToucheSaisie ATouche, TModificateursSaisie AModificateurs, bool ACurseurDebut,
                            TypeToucheDeValidation& AType, bool ACurseurFin) {
  const bool fin = EstToucheDeValidation(
      ATouche, AModificateurs, ACurseurDebut, ACurseurFin,
      {TToucheSaisie::tsRetour, TToucheSaisie::tsTabulation, TToucheSaisie::tsFlecheDroite}, AType);
  if (fin) {
    AType = TypeToucheDeValidation::tvRetour;
  }
  return fin;
}

}  // namespace korvo
