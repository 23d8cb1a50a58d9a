// TRequetesJourFerie: the query object of public holidays; it holds the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TXiJourFerie;

// Main thread only, as the base that owns it.
class TRequetesJourFerie : public TRequetesXi {
  KORVO_CLASSE(TRequetesJourFerie, TRequetesXi)
 public:
  TRequetesJourFerie(TXiJourFerie* AXiJourFerie, TParametresTemps* AParametresTemps)
      : XiJourFerie(AXiJourFerie), ParametresTemps(AParametresTemps) {}

  TXiJourFerie* const XiJourFerie;
  TParametresTemps* const ParametresTemps;
};

}  // namespace korvo
