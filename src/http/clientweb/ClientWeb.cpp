#include "http/clientweb/ClientWeb.h"

#include <tuple>

#include "http/clientweb/CryptageXml.h"
#include "http/clientweb/ImplServiceZK_Tests.h"
#include "http/clientweb/ImplServiceZK_ZadadAva.h"
#include "http/clientweb/ResultatSaisieHttp.h"

namespace korvo {

void TFabriqueServiceClientWeb::CreerServiceSaisieWeb(TListeProxiesServicesInvocables* liste, TNetBase* netBase,
                                                      TBaseXiZK& baseXi) {
  std::ignore = TServiceInvocable::CreerService<TServiceZadadAva>(liste, netBase, &baseXi);
}

void TFabriqueServiceClientWeb::CreerServiceTests(TListeProxiesServicesInvocables* liste, TNetBase* netBase,
                                                  TBaseXiZK& baseXi) {
  std::ignore = TServiceInvocable::CreerService<TServiceTests>(liste, netBase, &baseXi);
}

void InitialiserClientWeb() {
  InitialiserCryptageXml();
  InitialiserResultatSaisieHttp();
  InitialiserDictionnaireFlux();
  if (GetFabriqueServiceClientWeb()) return;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueServiceClientWeb::IID, TRef<IFabriqueServiceClientWeb>(CreerRef<TFabriqueServiceClientWeb>()).get());
}

}  // namespace korvo
