// What a planning base's proxy list needs besides its services: the classes of the service layer declared, the
// current user's rights as the process's rights accessor (when none is registered) and the annex-data manager that
// brackets each remote call in its transaction. The services themselves are created by the base's local-service
// registry. Main thread only.
#pragma once

#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class TBaseXiZK;

void PreparerListeServicesPlanning(TListeProxiesServicesInvocables* AListe, TBaseXiZK* ABase);

// Declares every class of the service layer that crosses the network (results, argument containers, the annex-data
// manager), once.
void InitialiserServicesPlanning();

}  // namespace korvo
