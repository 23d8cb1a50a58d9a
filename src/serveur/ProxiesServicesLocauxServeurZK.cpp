#include "serveur/ProxiesServicesLocauxServeurZK.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/services/GestionDonneesAnnexesBaseXi.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {

TProxiesServicesLocauxServeurZK::TProxiesServicesLocauxServeurZK(TBaseXiZK* baseXiZK, TNetBase* netBase,
                                                                 TRef<ISourceUtilisateurs> source)
    : TProxiesServicesLocauxZK(baseXiZK, netBase, std::move(source)) {
  if (TRef<IFabriqueServiceClientWeb> web = GetFabriqueServiceClientWeb())
    web->CreerServiceSaisieWeb(this, netBase, *baseXiZK);
  FGestionDonneesAnnexes = TRef<IGestionDonneesAnnexes>(CreerRef<TGestionDonneesAnnexesBaseXi>(baseXiZK));
  SetGestionDonneesAnnexes(FGestionDonneesAnnexes.get());
  FGestionProxies =
      TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxies>(this, &baseXiZK->Multicast().ListeProxies()));
  AjouterProxyGestionProxies(*this, FGestionProxies.get());
  if (TRef<IFabriqueVerificationBaseServie> verification = GetFabriqueVerificationBaseServie())
    verification->CreerServiceTests(this, netBase, *baseXiZK);
}

}  // namespace korvo
