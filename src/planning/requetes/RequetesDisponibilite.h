// TRequetesDisponibilite: the query object of the availabilities of resources; it holds the references below (set
// once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TXiDisponibiliteRessource;

// Main thread only, as the base that owns it.
class TRequetesDisponibilite : public TRequetesXi {
  KORVO_CLASSE(TRequetesDisponibilite, TRequetesXi)
 public:
  TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource, TParametresTemps* AParametresTemps)
      : XiDisponibiliteRessource(AXiDisponibiliteRessource), ParametresTemps(AParametresTemps) {}

  TXiDisponibiliteRessource* const XiDisponibiliteRessource;
  TParametresTemps* const ParametresTemps;
};

}  // namespace korvo
