#include "planning/placement/CalContrainteSeuil.h"

#include <algorithm>

namespace korvo {

TContrainteSeuilStd::~TContrainteSeuilStd() = default;

void TContrainteSeuilStd::Initialiser() {
  FCumulParPlace = std::make_unique<TCumulParPlace>(FContexte->GrilleEval(), FRessource, true);
  FSeuil = GetSeuil();
}

bool TContrainteSeuilStd::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
  return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && !GetZoneCousin(ACousinage).EstVide();
}

void TContrainteSeuilStd::ContribuerCousinageFixe(TCousinage& ACousinage) {
  for (const TypeCoordGrille& c : TIterateurGrille(GetZoneCousin(ACousinage))) {
    const TypeDomaine w = AjouterGenantCousinage(c, ACousinage);
    if (!w.EstVide()) ContribuerPlace(c, w, ACousinage);
  }
}

bool TContrainteSeuilStd::Finaliser() { return FCumulParPlace && !FCumulParPlace->EstVide(); }

void TContrainteSeuilStd::ContribuerPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                          TCousinage& ACousinage) {
  FCumulParPlace->IncrementerCumul(ACoord, &ACousinage, GetContribution(ACousinage), ADomaine);
}

TypeGrille TContrainteSeuilStd::GetZoneCousin(const TCousinage& ACousinage) const {
  const TypeGrille& eval = FContexte->GrilleEval();
  const int32_t jour = ACousinage.CoordCousin.Jour;
  if (!eval.ContientJour(jour)) return TypeGrille::Vide();
  return TypeGrille::Rectangle({jour, eval.FCoordDebut.Horaire}, {jour, eval.FCoordFin.Horaire});
}

void TContrainteSeuilStd::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const TCumul* cumul = FCumulParPlace ? FCumulParPlace->GetCumul(ACoord) : nullptr;
  if (!cumul) return;
  const TypeDomaine semaines = ADiagCible.DomaineDiag() * cumul->Domaine;
  if (semaines.EstVide()) return;
  const int32_t seuil = std::max(FSeuil, 0);
  if (cumul->CumulMax <= seuil) return;
  const TypeDomaine depasse = cumul->DomaineDepassantSeuil(seuil, semaines);
  if (depasse.EstVide()) return;
  TypeElementDiagnostic e;
  e.InitPourRessource(GetSymptome(), FRessource, depasse);
  const int32_t position = ADiagCible.Ajouter(e);
  for (const TDetailCumul* d = cumul->RefPremierDetail; d; d = d->DetailSuivant)
    ADiagCible.AjouterGenant(position, d->Cousinage->NumeroCousin, d->Domaine, d->Contrib);
}

}  // namespace korvo
