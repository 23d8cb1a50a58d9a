// The free time around the start places of a course within the lunch period: per place and week, the longest free
// stretch of the period before the course and after it (free slots plus one), shortened by the fixed courses of
// the day.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalGrille.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/RecycleurZones.h"

namespace korvo {

struct TypeOccup {
  TypeDomaine DomaineDP;  // the weeks for which the place is tracked
  TypeIntegerParSemaine OccupAvant{};
  TypeIntegerParSemaine OccupApres{};
};

// One TypeOccup per place of its grid; every operation ignores a place outside it.
class TOccupationDP : public TObjet {
  KORVO_CLASSE(TOccupationDP, TObjet)
 public:
  // The cells in a zone of ARecycleur when given (it must outlive the table).
  explicit TOccupationDP(const TypeGrille& AGrille, TRecycleurZones* ARecycleur = nullptr);

  const TypeGrille& Grille() const { return FGrille; }
  // The place is tracked over ADomaine, with AValAvant and AValApres on each of its weeks.
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant, int32_t AValApres);
  // The stretches before / after a course at ACoord; zeros outside the grid.
  TypeIntegerParSemaine GetDureeAvant(const TypeCoordGrille& ACoord) const;
  TypeIntegerParSemaine GetDureeApres(const TypeCoordGrille& ACoord) const;
  // On each week w of ADomaine, the stretch before (AAvant) or after becomes at most max(AValeursMax[w],
  // AValeurMax): values only decrease.
  void SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                   const TypeIntegerParSemaine& AValeursMax, bool AAvant);
  // The weeks of ADomaine without room for a service of ADureeService slots before the course (all of them when
  // ADebutBloque) and after it (all of them when AFinBloquee).
  void GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t ADureeService,
                            bool ADebutBloque, bool AFinBloquee, TypeDomaine& ADomaineBloqueAvant,
                            TypeDomaine& ADomaineBloqueApres) const;

 private:
  const TypeOccup* Occup(const TypeCoordGrille& ACoord) const;
  TypeOccup* Occup(const TypeCoordGrille& ACoord) {
    return const_cast<TypeOccup*>(static_cast<const TOccupationDP*>(this)->Occup(ACoord));
  }

  TypeGrille FGrille;
  TTableauRecycle<TypeOccup> FOccupDP;
};

}  // namespace korvo
