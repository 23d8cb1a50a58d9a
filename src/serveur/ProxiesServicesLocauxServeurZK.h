// The local-service registry of the published base: that of every base (planning and entity services), plus the
// web-client service (from its factory), its own annex-data manager, the proxy-management service over the base's
// notification proxies and the tests service (from the verification factory). Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"

namespace korvo {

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
