#include "Librairies/DialoguesKorvo/KvReglesTreeControl.h"

#include <algorithm>

namespace korvo {

// ---- TKvSkinDataNoeud ----

TKvSkinDataNoeud::TKvSkinDataNoeud(TypeControlNoeud ATypeControl, int32_t AIdent, TOrdresNodeTreeControl* AOrdresNoeud,
                                   int32_t AElementOrdonne)
    : FOrdresNoeud(AOrdresNoeud), FElementOrdonne(AElementOrdonne), FTypeControl(ATypeControl), FIdent(AIdent) {}

int32_t TKvSkinDataNoeud::GetOrdre() const {
  return FOrdresNoeud == nullptr ? -1 : FOrdresNoeud->GetOrdre(FElementOrdonne);
}

int32_t TKvSkinDataNoeud::ImageIndex(bool APresse) const {
  using enum TypeControlNoeud;
  switch (FTypeControl) {
    case cLibelle:
      return kDeploiementIcone;
    case cRadioBouton:
      if (!FValide) return FCheck ? kBoutonRadioCocheInactif : kBoutonRadioNonCocheInactif;
      if (APresse) return FCheck ? kBoutonRadioCocheEnfonce : kBoutonRadioNonCocheEnfonce;
      return FCheck ? kBoutonRadioCocheActif : kBoutonRadioNonCocheActif;
    default:
      if (!FValide) return FCheck ? kBoiteCocheeInactive : kBoiteNonCocheeInactive;
      if (APresse) return FCheck ? kBoiteCocheeEnfoncee : kBoiteNonCocheeEnfoncee;
      return FCheck ? kBoiteCocheeActive : kBoiteNonCocheeActive;
  }
}

// ---- Check rules ----

namespace {

void Prendre(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud, bool AValeur) {
  if (ANoeud->FCheck == AValeur) return;
  ANoeud->FCheck = AValeur;
  AArbre.ImageChangee(ANoeud);
}

void CocherLie(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud, bool AValeur) {
  if (AValeur) return Prendre(AArbre, ANoeud, true);
  // At root level the roots are the group of siblings.
  const std::vector<TKvSkinDataNoeud*> freres = AArbre.Enfants(AArbre.Parent(ANoeud));
  if (freres.size() < 2) return Prendre(AArbre, ANoeud, true);
  TKvSkinDataNoeud* premierLie = nullptr;
  for (TKvSkinDataNoeud* frere : freres) {
    if (frere == ANoeud || frere->NodeTypeControl() != TypeControlNoeud::cCaseCocherLier) continue;
    if (frere->FCheck) return Prendre(AArbre, ANoeud, false);
    if (premierLie == nullptr) premierLie = frere;
  }
  if (premierLie == nullptr) return;
  Prendre(AArbre, premierLie, true);
  RafraichirBranche(AArbre, premierLie);
  Prendre(AArbre, ANoeud, false);
}

void CocherPropager(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud, bool AValeur, int AMode) {
  if (!ANoeud->FValide || ANoeud->FManuel) return;
  if (AValeur && AArbre.AvecChoixReduction()) AArbre.Deployer(ANoeud);
  if (AMode != kModeVersLeHaut)
    for (TKvSkinDataNoeud* enfant : AArbre.Enfants(ANoeud))
      CocherNoeudSelonRegle(AArbre, enfant, AValeur, kModeVersLeBas);
  Prendre(AArbre, ANoeud, AValeur);
  TKvSkinDataNoeud* parent = AArbre.Parent(ANoeud);
  if (parent != nullptr && AMode != kModeVersLeBas) {
    bool valeurParent = AValeur;
    if (!AValeur)
      for (const TKvSkinDataNoeud* frere : AArbre.Enfants(parent)) valeurParent = valeurParent || frere->FCheck;
    if (valeurParent != parent->FCheck) {
      CocherNoeudSelonRegle(AArbre, parent, valeurParent, kModeVersLeHaut);
      RafraichirBranche(AArbre, parent);
    }
  } else if (parent == nullptr && AMode == kModeVersLeHaut) {
    RafraichirBranche(AArbre, ANoeud);
    AArbre.Repeindre();
  }
}

void CocherRadio(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud, bool AValeur) {
  if (!AValeur || ANoeud->FCheck) return;
  for (TKvSkinDataNoeud* frere : AArbre.Enfants(AArbre.Parent(ANoeud))) {
    if (frere == ANoeud || frere->NodeTypeControl() != TypeControlNoeud::cRadioBouton) continue;
    Prendre(AArbre, frere, false);
    RafraichirBranche(AArbre, frere);
  }
  Prendre(AArbre, ANoeud, true);
}

// A propagating box with children is enabled when one of them is, a child greyed only because the box itself is
// unchecked counting as enabled (else an unchecked box over plain boxes would grey itself for good).
void ValiditeDepuisEnfants(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud) {
  if (ANoeud->NodeTypeControl() != TypeControlNoeud::cCaseCocherPropager) return;
  const std::vector<TKvSkinDataNoeud*> enfants = AArbre.Enfants(ANoeud);
  if (enfants.empty()) return;
  const TKvSkinDataNoeud* parent = AArbre.Parent(ANoeud);
  // A propagating box follows only its parent's enabled state.
  const bool depuisParent = parent == nullptr || ANoeud->FManuel || parent->FValide;
  bool valide = false;
  for (const TKvSkinDataNoeud* enfant : enfants) {
    const bool griseParLaCoche = !ANoeud->FCheck && enfant->NodeTypeControl() != TypeControlNoeud::cCaseCocherPropager;
    valide = valide || enfant->FValide || (griseParLaCoche && depuisParent);
  }
  if (valide == ANoeud->FValide) return;
  ANoeud->FValide = valide;
  AArbre.ImageChangee(ANoeud);
}

void RafraichirDescendants(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud) {
  ValiditeDepuisParent(AArbre, ANoeud);
  for (TKvSkinDataNoeud* enfant : AArbre.Enfants(ANoeud)) RafraichirDescendants(AArbre, enfant);
  ValiditeDepuisEnfants(AArbre, ANoeud);
}

}  // namespace

void ValiditeDepuisParent(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud) {
  const TKvSkinDataNoeud* parent = AArbre.Parent(ANoeud);
  if (parent == nullptr) return;
  const bool propager = ANoeud->NodeTypeControl() == TypeControlNoeud::cCaseCocherPropager;
  if (propager && ANoeud->FManuel) return;
  const bool valide =
      parent->FValide && (parent->FCheck || propager || parent->NodeTypeControl() == TypeControlNoeud::cLibelle);
  if (valide == ANoeud->FValide) return;
  ANoeud->FValide = valide;
  AArbre.ImageChangee(ANoeud);
}

void CocherNoeudSelonRegle(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud, bool AValeur, int AMode) {
  if (ANoeud == nullptr) return;
  using enum TypeControlNoeud;
  switch (ANoeud->NodeTypeControl()) {
    case cCaseCocherLier:
      CocherLie(AArbre, ANoeud, AValeur);
      break;
    case cCaseCocherPropager:
      CocherPropager(AArbre, ANoeud, AValeur, AMode);
      break;
    case cCaseCocher:
      Prendre(AArbre, ANoeud, AValeur);
      break;
    case cRadioBouton:
      CocherRadio(AArbre, ANoeud, AValeur);
      break;
    case cLibelle:
      break;
  }
}

void RafraichirBranche(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud) {
  if (ANoeud == nullptr) return;
  RafraichirDescendants(AArbre, ANoeud);
  for (TKvSkinDataNoeud* ancetre = AArbre.Parent(ANoeud); ancetre != nullptr; ancetre = AArbre.Parent(ancetre))
    ValiditeDepuisEnfants(AArbre, ancetre);
}

bool BasculerNoeud(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud) {
  if (ANoeud == nullptr || !ANoeud->FValide || ANoeud->NodeTypeControl() == TypeControlNoeud::cLibelle) return false;
  CocherNoeudSelonRegle(AArbre, ANoeud, !ANoeud->FCheck, kModeUtilisateur);
  RafraichirBranche(AArbre, ANoeud);
  AArbre.Repeindre();
  return true;
}

// ---- Hit zones ----

TZonesNoeud ZonesAuPoint(bool ANoeud, int AX, bool AImagesDeploiement, bool AAvecEnfants, bool ALibelle,
                         bool AGlisserAutomatique) {
  TZonesNoeud z;
  z.Marge = !ANoeud || AX < 0 || (AImagesDeploiement && !AAvecEnfants && AX < 9);
  if (!ANoeud) return z;
  z.Deploiement = AImagesDeploiement && AAvecEnfants && !z.Marge && AX < (ALibelle ? 20 : 9);
  z.Poignee = AGlisserAutomatique && AX > 20;
  z.Coche = AImagesDeploiement ? !(z.Marge || z.Deploiement || z.Poignee) : !z.Marge;
  return z;
}

// ---- Drag and drop ----

bool EstAncetre(IArbreNoeuds& AArbre, const TKvSkinDataNoeud* AAncetre, const TKvSkinDataNoeud* ANoeud) {
  for (const TKvSkinDataNoeud* n = AArbre.Parent(ANoeud); n != nullptr; n = AArbre.Parent(n))
    if (n == AAncetre) return true;
  return false;
}

bool DeplacementPossible(const TKvSkinDataNoeud* AOrigine, const TKvSkinDataNoeud* ACible) {
  if (AOrigine == nullptr || ACible == nullptr || AOrigine->OrdresNoeud() == nullptr) return false;
  if (AOrigine->OrdresNoeud() != ACible->OrdresNoeud()) return false;
  if (AOrigine->GetOrdre() < 0 || ACible->GetOrdre() < 0) return false;
  return AOrigine->ElementOrdonne() != ACible->ElementOrdonne();
}

TKvSkinDataNoeud* CibleDeplacement(IArbreNoeuds& AArbre, TKvSkinDataNoeud* AGlisse, TKvSkinDataNoeud* ASousPoint) {
  if (AGlisse == nullptr || ASousPoint == nullptr || ASousPoint == AGlisse) return nullptr;
  if (EstAncetre(AArbre, AGlisse, ASousPoint) || EstAncetre(AArbre, ASousPoint, AGlisse)) return nullptr;
  const TKvSkinDataNoeud* parent = AArbre.Parent(AGlisse);
  for (TKvSkinDataNoeud* n = ASousPoint; n != nullptr; n = AArbre.Parent(n))
    if (AArbre.Parent(n) == parent) return DeplacementPossible(AGlisse, n) ? n : nullptr;
  return nullptr;
}

}  // namespace korvo
