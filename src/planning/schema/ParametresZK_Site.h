// TParametresSite: the multi-site settings of a planning base; its default pauses follow the time grid.
#pragma once

#include "planning/schema/ParametresCP_Site.h"

namespace korvo {

class TParametresTemps;

class TParametresSite : public TParametresCPSite {
  KORVO_CLASSE(TParametresSite, TParametresCPSite)
 public:
  // The time parameters are not owned and outlive the block.
  explicit TParametresSite(TParametresTemps* AParametresTemps);

  // Sites not managed; from the grid, the day starting at 08h00: pauses at 10h00, 12h00 and 16h00 (clamped to the
  // places of the day), none active; one site change a day for teachers and for students.
  void Reinitialiser() override;

 private:
  TParametresTemps* FParametresTemps;
};

}  // namespace korvo
