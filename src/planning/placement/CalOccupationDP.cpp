#include "planning/placement/CalOccupationDP.h"

#include <algorithm>

#include "planning/placement/CalSemaines.h"

namespace korvo {

TOccupationDP::TOccupationDP(const TypeGrille& AGrille, TRecycleurZones* ARecycleur)
    : FGrille(AGrille), FOccupDP(static_cast<size_t>(AGrille.NbCases()), ARecycleur) {}

const TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& ACoord) const {
  int32_t p;
  return FGrille._Lineariser(ACoord, p) ? &FOccupDP[static_cast<size_t>(p)] : nullptr;
}

void TOccupationDP::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant,
                                int32_t AValApres) {
  TypeOccup* o = Occup(ACoord);
  if (!o) return;
  o->DomaineDP = ADomaine;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    o->OccupAvant[static_cast<size_t>(w - 1)] = AValAvant;
    o->OccupApres[static_cast<size_t>(w - 1)] = AValApres;
  });
}

TypeIntegerParSemaine TOccupationDP::GetDureeAvant(const TypeCoordGrille& ACoord) const {
  const TypeOccup* o = Occup(ACoord);
  return o ? o->OccupAvant : TypeIntegerParSemaine{};
}

TypeIntegerParSemaine TOccupationDP::GetDureeApres(const TypeCoordGrille& ACoord) const {
  const TypeOccup* o = Occup(ACoord);
  return o ? o->OccupApres : TypeIntegerParSemaine{};
}

void TOccupationDP::SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                                const TypeIntegerParSemaine& AValeursMax, bool AAvant) {
  TypeOccup* o = Occup(ACoord);
  if (!o) return;
  TypeIntegerParSemaine& valeurs = AAvant ? o->OccupAvant : o->OccupApres;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const size_t i = static_cast<size_t>(w - 1);
    valeurs[i] = std::min(valeurs[i], std::max(AValeursMax[i], AValeurMax));
  });
}

void TOccupationDP::GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         int32_t ADureeService, bool ADebutBloque, bool AFinBloquee,
                                         TypeDomaine& ADomaineBloqueAvant, TypeDomaine& ADomaineBloqueApres) const {
  ADomaineBloqueAvant = ADebutBloque ? ADomaine : TypeDomaine();
  ADomaineBloqueApres = AFinBloquee ? ADomaine : TypeDomaine();
  const TypeOccup* o = Occup(ACoord);
  if (!o || (ADebutBloque && AFinBloquee)) return;
  PourChaqueSemaine(ADomaine * o->DomaineDP, [&](int32_t w) {
    const size_t i = static_cast<size_t>(w - 1);
    if (!ADebutBloque && o->OccupAvant[i] <= ADureeService) ADomaineBloqueAvant.AjouterSemaine(w);
    if (!AFinBloquee && o->OccupApres[i] <= ADureeService) ADomaineBloqueApres.AjouterSemaine(w);
  });
}

}  // namespace korvo
