// The local-service registry of a planning base: the planning services composed over the base, then the entity
// services. Every service registers its proxies in the registry and lives through them. Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class TBaseXiZK;
class TNetBase;

class TProxiesServicesLocauxZK : public TListeProxiesServicesInvocables {
  KORVO_CLASSE(TProxiesServicesLocauxZK, TListeProxiesServicesInvocables)
 public:
  // The base and the stored base outlive the registry; `source`: who the users of the remote calls are (nil: the one
  // registered in the extension registry, if any).
  TProxiesServicesLocauxZK(TBaseXiZK* baseXiZK, TNetBase* netBase, TRef<ISourceUtilisateurs> source = {});
};

}  // namespace korvo
