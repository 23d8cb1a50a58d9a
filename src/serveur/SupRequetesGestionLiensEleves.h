// TRequetesGestionLiensEleves: whether two resources share students, by parentage (a class and one of its TDs or
// options: linked for the whole planning year) or else by the links cache. Registered in the planning base's
// per-class objects, which owns it. Main thread only, as the base.
#pragma once

#include <cstdint>

#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "tables/BaseXi.h"

namespace korvo {

class TBaseXiZK;
class TCacheElevesEnCommun;
class TCacheLiens;

class TRequetesGestionLiensEleves : public TObjet {
  KORVO_CLASSE(TRequetesGestionLiensEleves, TObjet)
 public:
  // The caches belong to the base and outlive this object.
  TRequetesGestionLiensEleves(TBaseXiZK& baseXi, TCacheLiens* cacheLiens, TCacheElevesEnCommun* cacheElevesEnCommun);
  // Creates it and gives it to the base.
  static TRequetesGestionLiensEleves* Creer(TBaseXiZK& baseXi, TCacheLiens* cacheLiens,
                                            TCacheElevesEnCommun* cacheElevesEnCommun);

  // A class and one of its TDs or options, in either order; any other pair of genres is not (no cache consulted).
  bool LesRessourcesSontLieesParParente(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  bool LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
  // `AEstLienAuto` false for a parentage; otherwise as the links cache sets it.
  bool LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool& AEstLienAuto);
  // The whole planning year for a parentage; otherwise the links cache's intervals.
  TIntervalDatetimeDynArray GetIntervallesPartiesLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);

  TCacheLiens* CacheLiens() const { return FCacheLiens; }
  TCacheElevesEnCommun* CacheElevesEnCommun() const { return FCacheElevesEnCommun; }

 private:
  TBaseXiZK& FXiB;
  TCacheLiens* FCacheLiens;
  TCacheElevesEnCommun* FCacheElevesEnCommun;
};

}  // namespace korvo
