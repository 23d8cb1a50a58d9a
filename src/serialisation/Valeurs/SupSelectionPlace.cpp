#include "serialisation/Valeurs/SupSelectionPlace.h"

#include <algorithm>

namespace korvo {

int32_t TypeCacheCouleur::CodeCouleur() const {
  if (Couleur1Pleine) return 0;
  if (Couleur1Hachure) return 1;
  if (Couleur2Hachure && Couleur2Pleine) return 2;
  if (Couleur2Hachure) return 3;
  return -1;
}

TypeCacheCouleur operator+(const TypeCacheCouleur& A, const TypeCacheCouleur& B) {
  TypeCacheCouleur r;
  r.Couleur1Pleine = A.Couleur1Pleine && B.Couleur1Pleine;
  r.Couleur1Hachure = A.Couleur1Hachure || B.Couleur1Hachure || A.Couleur1Pleine != B.Couleur1Pleine;
  r.Couleur2Pleine = A.Couleur2Pleine && B.Couleur2Pleine;
  r.Couleur2Hachure = A.Couleur2Hachure || B.Couleur2Hachure || A.Couleur2Pleine != B.Couleur2Pleine;
  return r;
}

TSelectionPlace::TSelectionPlace(const IParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps),
      FTableauSelectionPlace(static_cast<size_t>(std::max(AParametresTemps->NombrePlacesSemaine(), 0))) {}

TSelectionPlace::TSelectionPlace(const IParametresTemps* AParametresTemps,
                                 TypeCacheCouleurDynArray ATableauSelectionPlace, const TypeDomaine& ADomaine)
    : FParametresTemps(AParametresTemps),
      FTableauSelectionPlace(std::move(ATableauSelectionPlace)),
      FDomaine(ADomaine) {}

void TSelectionPlace::Assign(const TSelectionPlace& AVoeuxEtIndispo) {
  FTableauSelectionPlace = AVoeuxEtIndispo.FTableauSelectionPlace;
  FDomaine = AVoeuxEtIndispo.FDomaine;
  FParametresTemps = AVoeuxEtIndispo.FParametresTemps;
}

std::unique_ptr<TSelectionPlace> TSelectionPlace::Cloner() const {
  return std::make_unique<TSelectionPlace>(FParametresTemps, FTableauSelectionPlace, FDomaine);
}

bool TSelectionPlace::Commit() { return false; }

void TSelectionPlace::RecalculerCache() {}

void TSelectionPlace::Clear() {
  for (TypeCacheCouleur& c : FTableauSelectionPlace) c.Init();
  FDomaine.Vider();
}

TypeCacheCouleur* TSelectionPlace::Cellule(int32_t APlace) {
  if (APlace < 0 || APlace > DernierePlace()) return nullptr;
  return &FTableauSelectionPlace[static_cast<size_t>(APlace)];
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(int32_t APlace) const {
  if (APlace < 0 || APlace > DernierePlace()) return {};
  return FTableauSelectionPlace[static_cast<size_t>(APlace)];
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(int32_t AJour, int32_t APlaceDuJour) const {
  return GetCacheCouleur(AJour * FParametresTemps->GetPlacesParJour() + APlaceDuJour);
}

void TSelectionPlace::SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur,
                                 bool AValeur) {
  TypeCacheCouleur* c = Cellule(APlace);
  if (!c) return;
  const bool pleine = ADomaine == FDomaine;
  if (ACouleur == csp_Couleur1 && pleine) {
    if (AValeur) c->Couleur2Pleine = c->Couleur2Hachure = false;
    c->Couleur1Pleine = c->Couleur1Hachure = AValeur;
  } else if (ACouleur == csp_Couleur2 && pleine) {
    c->Couleur2Pleine = c->Couleur2Hachure = AValeur;
    if (AValeur) c->Couleur1Pleine = c->Couleur1Hachure = false;
  } else if (ACouleur == csp_Couleur1) {
    if (AValeur) c->Couleur2Hachure = false;
    c->Couleur1Hachure = AValeur;
  } else {
    c->Couleur2Hachure = AValeur;
    if (AValeur) c->Couleur1Hachure = false;
  }
}

int32_t TSelectionPlace::GetCouleurIndispo(int32_t AJourZK, int32_t APlaceDuJour) const {
  const int32_t colonne = FParametresTemps->GetJoursOuvres().IJourZKEnIJourDansLaGrille(AJourZK, ZK_Lundi);
  return GetCacheCouleur(colonne, APlaceDuJour).CodeCouleur();
}

int32_t TSelectionPlace::GetCouleurIndispo(int32_t APlace) const {
  const int32_t parJour = FParametresTemps->GetPlacesParJour();
  if (parJour <= 0 || APlace < 0) return -1;
  const int32_t jour = FParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(APlace / parJour);
  return GetCouleurIndispo(jour, APlace % parJour);
}

int32_t TSelectionPlace::GetCouleurIndispoPlages(int32_t APlace, int32_t AFin) const {
  if (AFin < APlace) return -1;
  TypeCacheCouleur fusion = GetCacheCouleur(APlace);
  for (int32_t p = APlace + 1; p <= AFin; ++p) fusion = fusion + GetCacheCouleur(p);
  return fusion.CodeCouleur();
}

bool TSelectionPlace::IdentiqueA(const TSelectionPlace& AVoeuxEtIndispo) const {
  return FDomaine == AVoeuxEtIndispo.FDomaine && FTableauSelectionPlace == AVoeuxEtIndispo.FTableauSelectionPlace;
}

void TSelectionPlace::AppliquerTableau(const TypeCacheCouleurDynArray& ATableau, bool APremier) {
  const size_t n = std::min(ATableau.size(), FTableauSelectionPlace.size());
  for (size_t p = 0; p < n; ++p)
    FTableauSelectionPlace[p] = APremier ? ATableau[p] : FTableauSelectionPlace[p] + ATableau[p];
}

void TSelectionPlaceMemoire::Assign(const TSelectionPlace& AVoeuxEtIndispo) {
  TSelectionPlace::Assign(AVoeuxEtIndispo);
  if (const auto* memoire = dynamic_cast<const TSelectionPlaceMemoire*>(&AVoeuxEtIndispo)) {
    FPlacesCouleur1 = memoire->FPlacesCouleur1;
    FPlacesCouleur2 = memoire->FPlacesCouleur2;
  }
}

std::unique_ptr<TSelectionPlace> TSelectionPlaceMemoire::Cloner() const {
  auto clone = std::make_unique<TSelectionPlaceMemoire>(FParametresTemps);
  clone->Assign(*this);
  return clone;
}

bool TSelectionPlaceMemoire::Commit() {
  FPlacesCouleur1.Clear();
  FPlacesCouleur2.Clear();
  for (int32_t p = 0; p <= DernierePlace(); ++p) {
    const int32_t code = GetCacheCouleur(p).CodeCouleur();
    if (code == 0) FPlacesCouleur1.Add(p);
    if (code == 2) FPlacesCouleur2.Add(p);
  }
  return true;
}

void TSelectionPlaceMemoire::RecalculerCache() {
  Clear();
  FDomaine = DomaineAnneeComplete;
  for (int32_t p : FPlacesCouleur1) SetCouleur(p, DomaineAnneeComplete, csp_Couleur1, true);
  for (int32_t p : FPlacesCouleur2) SetCouleur(p, DomaineAnneeComplete, csp_Couleur2, true);
}

void TSelectionPlaceMemoire::SetPlaceCouleur1(const std::vector<int32_t>& APlaces) {
  FPlacesCouleur1.Clear();
  FPlacesCouleur1.AddNotSorted(APlaces);
  RecalculerCache();
}

void TSelectionPlaceMemoire::SetPlaceCouleur2(const std::vector<int32_t>& APlaces) {
  FPlacesCouleur2.Clear();
  FPlacesCouleur2.AddNotSorted(APlaces);
  RecalculerCache();
}

std::unique_ptr<TSelectionPlace> TVoeuxEtIndispo::Cloner() const {
  auto clone = std::make_unique<TVoeuxEtIndispo>(FParametresTemps);
  clone->Assign(*this);
  return clone;
}

void TVoeuxEtIndispo::SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur,
                                 bool AValeur) {
  TypeCacheCouleur* c = Cellule(APlace);
  if (!c) return;
  const bool pleine = ADomaine == FDomaine;
  if (ACouleur == csp_Couleur1 && pleine) {
    c->Couleur1Pleine = c->Couleur1Hachure = AValeur;
    if (AValeur) c->Couleur2Pleine = c->Couleur2Hachure = false;
  } else if (ACouleur == csp_Couleur2 && pleine) {
    if (AValeur && c->Couleur1Hachure) return;
    c->Couleur2Pleine = c->Couleur2Hachure = AValeur;
  } else if (ACouleur == csp_Couleur1) {
    c->Couleur1Hachure = AValeur;
  } else {
    c->Couleur2Hachure = AValeur;
  }
}

}  // namespace korvo
