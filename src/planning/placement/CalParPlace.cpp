#include "planning/placement/CalParPlace.h"

#include <algorithm>

#include "planning/placement/CalSemaines.h"

namespace korvo {

TIntegerParSemaineParPlace::TIntegerParSemaineParPlace(const TypeGrille& AGrille, TRecycleurZones* ARecycleur)
    : FGrille(AGrille), FVals(static_cast<size_t>(AGrille.NbCases()), ARecycleur) {}

void TIntegerParSemaineParPlace::Clear() { std::fill(FVals.begin(), FVals.end(), TypeIntegerParSemaine{}); }

TypeIntegerParSemaine TIntegerParSemaineParPlace::GetVals(const TypeCoordGrille& ACoord) const {
  int32_t p;
  return FGrille._Lineariser(ACoord, p) ? FVals[static_cast<size_t>(p)] : TypeIntegerParSemaine{};
}

void TIntegerParSemaineParPlace::SetVals(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AModele) {
  int32_t p;
  if (FGrille._Lineariser(ACoord, p)) FVals[static_cast<size_t>(p)] = AModele;
}

void TIntegerParSemaineParPlace::Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement) {
  int32_t p;
  if (!FGrille._Lineariser(ACoord, p)) return;
  TypeIntegerParSemaine& vals = FVals[static_cast<size_t>(p)];
  PourChaqueSemaine(ADomaine, [&](int32_t w) { vals[static_cast<size_t>(w - 1)] += AIncrement; });
}

TInfosParPlace::TInfosParPlace(const TypeGrille& AGrille, TRecycleurZones* ARecycleur)
    : FGrille(AGrille), FInfosLookup(static_cast<size_t>(AGrille.NbCases()), ARecycleur) {
  FAllocateur.SetRecycleur(ARecycleur);
}

TInfosParPlace::TEntree* TInfosParPlace::Entree(const TypeCoordGrille& ACoord) {
  int32_t p;
  return FGrille._Lineariser(ACoord, p) ? &FInfosLookup[static_cast<size_t>(p)] : nullptr;
}

const TInfosParPlace::TEntree* TInfosParPlace::Entree(const TypeCoordGrille& ACoord) const {
  int32_t p;
  return FGrille._Lineariser(ACoord, p) ? &FInfosLookup[static_cast<size_t>(p)] : nullptr;
}

TInfoPlace* TInfosParPlace::NouveauNoeud(intptr_t AReference, const TypeDomaine& ADomaine, TInfoPlace* ASuivant) {
  TInfoPlace* noeud = FAllocateur.AllouerObjet();
  noeud->FInfoSuivante = ASuivant;
  noeud->Reference = AReference;
  noeud->Domaine = ADomaine;
  return noeud;
}

TInfoPlace* TInfosParPlace::GetInfo(const TypeCoordGrille& ACoord) const {
  const TEntree* e = Entree(ACoord);
  return e ? e->Tete : nullptr;
}

void TInfosParPlace::AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, intptr_t AReference,
                                                const TypeDomaine& ADomaine) {
  TEntree* e = Entree(ACoord);
  if (!e) return;
  e->Tete = NouveauNoeud(AReference, ADomaine, e->Tete);
  ++e->Longueur;
}

TypeDomaine TDomaineParIdParPlace::AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId,
                                                  const TypeDomaine& ADomaine) {
  TEntree* e = Entree(ACoord);
  if (!e) return ADomaine;
  const intptr_t id = AId;
  TInfoPlace** lien = &e->Tete;
  while (*lien && (*lien)->Reference < id) lien = &(*lien)->FInfoSuivante;
  if (*lien && (*lien)->Reference == id) {
    (*lien)->Domaine.AjouterDomaine(ADomaine);
    return (*lien)->Domaine;
  }
  *lien = NouveauNoeud(id, ADomaine, *lien);
  ++e->Longueur;
  return ADomaine;
}

TypeDomaine TDomaineParIdParPlace::GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const {
  const intptr_t id = AId;
  for (const TInfoPlace* n = GetInfo(ACoord); n && n->Reference <= id; n = n->FInfoSuivante)
    if (n->Reference == id) return n->Domaine;
  return DomaineVide;
}

void TDomaineParIdParPlace::GetDomaines(const TypeCoordGrille& ACoord,
                                        const std::vector<std::pair<uint32_t, uint32_t>>& AIds,
                                        std::vector<TypeDomaine>& ADomaines) const {
  const TInfoPlace* n = GetInfo(ACoord);
  for (const auto& [id, k] : AIds) {
    const intptr_t r = id;
    while (n && n->Reference < r) n = n->FInfoSuivante;
    ADomaines[k] = n && n->Reference == r ? n->Domaine : DomaineVide;
  }
}

TypeNumerosEtDomaines TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const {
  TypeNumerosEtDomaines resultat;
  const TEntree* e = Entree(ACoord);
  if (!e) return resultat;
  resultat.reserve(static_cast<size_t>(e->Longueur));
  for (const TInfoPlace* n = e->Tete; n; n = n->FInfoSuivante)
    resultat.push_back({static_cast<uint32_t>(n->Reference), n->Domaine, 1});
  return resultat;
}

TypeEnsembleCardinal TDomaineParIdParPlace::GetNumerosSurDomaine(const TypeCoordGrille& ACoord,
                                                                 const TypeDomaine& ADomaine) const {
  TypeEnsembleCardinal resultat;
  for (const TInfoPlace* n = GetInfo(ACoord); n; n = n->FInfoSuivante)
    if (n->Concerne(ADomaine)) resultat.Add(static_cast<uint32_t>(n->Reference));
  return resultat;
}

bool TDomaineParIdParPlace::Check(const TypeCoordGrille& ACoord) const {
  const TEntree* e = Entree(ACoord);
  if (!e) return false;
  int32_t nombre = 0;
  for (const TInfoPlace* n = e->Tete; n; n = n->FInfoSuivante) {
    if (n->FInfoSuivante && n->FInfoSuivante->Reference <= n->Reference) return false;
    ++nombre;
  }
  return nombre == e->Longueur;
}

}  // namespace korvo
