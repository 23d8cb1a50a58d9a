#include "serveur/ProxiesServicesLocauxServeurZK.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/services/GestionDonneesAnnexesBaseXi.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {

TProxiesServicesLocauxServeurZK::TProxiesServicesLocauxServeurZK(TBaseXiZK* baseXiZK, TNetBase* netBase,
                                                                 TRef<ISourceUtilisateurs> source)
    : TProxiesServicesLocauxZK(baseXiZK, netBase, std::move(source)) {
  TRef<IFabriqueServiceClientWeb> web = GetFabriqueServiceClientWeb();
  if (web) web->CreerServiceSaisieWeb(this, netBase, *baseXiZK);
  FGestionDonneesAnnexes = TRef<IGestionDonneesAnnexes>(CreerRef<TGestionDonneesAnnexesBaseXi>(baseXiZK));
  SetGestionDonneesAnnexes(FGestionDonneesAnnexes.get());
  FGestionProxies =
      TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxies>(this, &baseXiZK->Multicast().ListeProxies()));
  AjouterProxyGestionProxies(*this, FGestionProxies.get());
  if (web) web->CreerServiceTests(this, netBase, *baseXiZK);
}

}  // namespace korvo
