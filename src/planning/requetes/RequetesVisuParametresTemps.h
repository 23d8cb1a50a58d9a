// TRequetesVisuParametresTemps: the display texts of durations counted in half-places of the grid ("1h35"); it
// holds the time parameters (set once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "tables/BaseXi.h"

namespace korvo {

KORVO_RS(RequetesVisuParametresTemps, H, "h");

class TParametresTemps;

// Main thread only, as the base that owns it; the static form is safe from any thread.
class TRequetesVisuParametresTemps : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuParametresTemps, TRequetesVisu)
 public:
  explicit TRequetesVisuParametresTemps(TParametresTemps* AParametresTemps) : ParametresTemps(AParametresTemps) {}

  // ANombre half-places of a grid of APlacesParHeure places per hour as hours, separator and minutes: hours in
  // decimal (under AGrouper a space before each group of three digits from the right, "1 234"), minutes in steps
  // of the grid (6: "00", "05" ... "55"; 4: "00", "07", "15", "22", "30", "37", "45", "52"; 2: quarters; 1:
  // halves); one space in front of a one-digit hour (" 9h30"). Empty for any other number of places per hour. The
  // separator defaults to "h".
  static std::string DureeDemiPlacesSurGrille(uint32_t ANombre, int32_t APlacesParHeure, bool AGrouper,
                                              std::string_view ASeparateur);
  static std::string DureeDemiPlacesSurGrille(uint32_t ANombre, int32_t APlacesParHeure, bool AGrouper);
  // StrDureeDemiPlaces: the same on the base's grid.
  std::string StrDureeDemiPlaces(uint32_t ANombre, bool AGrouper, std::string_view ASeparateur) const;
  std::string StrDureeDemiPlaces(uint32_t ANombre, bool AGrouper = false) const;

  TParametresTemps* const ParametresTemps;
};

}  // namespace korvo
