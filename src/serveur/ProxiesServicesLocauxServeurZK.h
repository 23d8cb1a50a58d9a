// The local-service registries of a planning base: TProxiesServicesLocauxZK, the plain one of every base (the
// planning services composed over the base, then the entity services when their factory is registered), and
// TProxiesServicesLocauxServeurZK, that of the published base, which adds the web-client service (from its factory),
// its own annex-data manager, the proxy-management service over the base's notification proxies and the tests
// service (from the verification factory). Every service registers its proxies in the registry and lives through
// them. Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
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

class TProxiesServicesLocauxServeurZK : public TProxiesServicesLocauxZK {
  KORVO_CLASSE(TProxiesServicesLocauxServeurZK, TProxiesServicesLocauxZK)
 public:
  TProxiesServicesLocauxServeurZK(TBaseXiZK* baseXiZK, TNetBase* netBase, TRef<ISourceUtilisateurs> source = {});

  IGestionDonneesAnnexes* GestionDonneesAnnexes() const { return FGestionDonneesAnnexes.get(); }
  IServiceGestionProxies* GestionProxies() const { return FGestionProxies.get(); }

 private:
  TRef<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TRef<IServiceGestionProxies> FGestionProxies;
};

}  // namespace korvo
