// The accessors of a base's archiving and backup services: through the base's proxy list, or a proxy list given.
// Each call asks the list again (nothing cached); an unregistered service raises "Service non recensé {GUID}", a
// registered one that does not support the interface answers nil. Main thread only.
#pragma once

#include "planning/services/ServicesParametresCP.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class TBaseXi;

TRef<IServiceArchivage> GetServiceArchivage(TBaseXi& ABase);
TRef<IServiceArchivage> GetServiceArchivage(const TListeProxiesServicesInvocables& AListe);
TRef<IServiceSauvegarde> GetServiceSauvegarde(TBaseXi& ABase);
TRef<IServiceSauvegarde> GetServiceSauvegarde(const TListeProxiesServicesInvocables& AListe);

}  // namespace korvo
