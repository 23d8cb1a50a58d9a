#include "planning/placement/CalContrainteSeuil.h"

#include <algorithm>
#include <vector>

namespace korvo {

TContrainteSeuilStd::~TContrainteSeuilStd() = default;

void TContrainteSeuilStd::Initialiser() {
  FCumulParPlace = std::make_unique<TCumulParPlace>(FContexte->GrilleEval(), FRessource, true, FContexte->Recycleur());
  FSeuil = GetSeuil();
}

bool TContrainteSeuilStd::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
  return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && !GetZoneCousin(ACousinage).EstVide();
}

void TContrainteSeuilStd::ContribuerCousinageFixe(TCousinage& ACousinage) { FCousinsFixes.push_back(&ACousinage); }

bool TContrainteSeuilStd::Finaliser() {
  if (!FCumulParPlace) return false;
  const TypeGrille& eval = FContexte->GrilleEval();
  std::vector<TypeGrille> zones;
  zones.reserve(FCousinsFixes.size());
  bool jours = true;
  for (TCousinage* c : FCousinsFixes) {
    zones.push_back(GetZoneCousin(*c));
    const TypeGrille& z = zones.back();
    jours = jours && (z.EstVide() || (z.FCoordDebut.Horaire == eval.FCoordDebut.Horaire &&
                                      z.FCoordFin.Horaire == eval.FCoordFin.Horaire &&
                                      eval.ContientJour(z.FCoordDebut.Jour) && eval.ContientJour(z.FCoordFin.Jour)));
  }
  if (jours) {
    std::vector<TPartCumul> parts;
    CumulerParJour(
        *FCumulParPlace, FCousinsFixes, zones,
        [&](TCumul& ACumul, TCousinage& ACousinage, const TypeDomaine& ADomaine) {
          FCumulParPlace->IncrementerCumul(ACumul, &ACousinage, GetContribution(ACousinage), ADomaine);
        },
        [&](const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine) {
          ContribuerPlace(ACoord, ADomaine, ACousinage);
        },
        [&](const TypeCoordGrille& ACoord, const TCumul& AJour, const std::vector<TCousinage*>& APresents,
            const std::vector<TypeDomaine>& ADejas) {
          // The day's sums less the weeks already in the way here, instead of adding every cousin again.
          parts.clear();
          for (size_t i = 0; i < APresents.size(); ++i) {
            TCousinage* c = APresents[i];
            const TypeDomaine& d = c->GetDomaineCousinage(ACoord.Jour);
            parts.push_back({c, GetContribution(*c), d, d - ADejas[i]});
          }
          return FCumulParPlace->DeduireCumul(ACoord, AJour, parts);
        });
  } else {
    for (size_t i = 0; i < FCousinsFixes.size(); ++i)
      for (const TypeCoordGrille& c : TIterateurGrille(zones[i])) {
        const TypeDomaine w = AjouterGenantCousinage(c, *FCousinsFixes[i]);
        if (!w.EstVide()) ContribuerPlace(c, w, *FCousinsFixes[i]);
      }
  }
  return !FCumulParPlace->EstVide();
}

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
