// TRequetesVisuLibelleHeure: the display query of hour labels; it holds the references below (set once, not owned) and
// has no text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesParametresTemps;

// Main thread only, as the base that owns it.
class TRequetesVisuLibelleHeure : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuLibelleHeure, TRequetesVisu)
 public:
  TRequetesVisuLibelleHeure(TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametresLibelleHeure,
                            TRequetesParametresTemps* ARequetesParametresTemps)
      : ParametresTemps(AParametresTemps),
        ParametresLibelleHeure(AParametresLibelleHeure),
        RequetesParametresTemps(ARequetesParametresTemps) {}

  TParametresTemps* const ParametresTemps;
  TParametresLibelleHeure* const ParametresLibelleHeure;
  TRequetesParametresTemps* const RequetesParametresTemps;
};

}  // namespace korvo
