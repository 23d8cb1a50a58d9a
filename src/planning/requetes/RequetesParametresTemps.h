// TRequetesParametresTemps: the week day of a place of the week grid, under the base's time parameters.
#pragma once

#include <cstdint>

#include "serialisation/Valeurs/I_RequetesPlanning.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;

// Main thread only, as the base that owns it (the week-and-place factory calls it there too).
class TRequetesParametresTemps : public TRequetesXi, public IRequetesParametresTemps {
  KORVO_CLASSE(TRequetesParametresTemps, TRequetesXi)
 public:
  explicit TRequetesParametresTemps(TParametresTemps* AParametresTemps) : ParametresTemps(AParametresTemps) {}

  // The working day of grid column (place div places per day): column 0 is the grid's first working day.
  TypeJourZK PlaceDansLaGrilleEnJourZK(int32_t APlace) const override;

  TParametresTemps* const ParametresTemps;
};

}  // namespace korvo
