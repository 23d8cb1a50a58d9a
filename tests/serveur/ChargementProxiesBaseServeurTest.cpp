// The proxy list of the server's application services and its proxy-management service.

#include <gtest/gtest.h>

#include "Librairies/ReseauKorvo/ServicesEssai.h"
#include "serveur/ChargementProxiesBaseServeur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {
namespace {

TEST(ListeProxiesServicesApplicatifServeur, ProxiesSelonLeTypeDeClient) {
  TListeProxiesServicesApplicatifServeur liste;
  TRef<TServiceEssai> service(CreerRef<TServiceEssai>());
  liste.AjouterProxy(
      TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceEssai>>(service.get(), false, 4))
          .get());
  IServiceGestionProxies* gestion = liste.GestionProxies();
  ASSERT_NE(gestion, nullptr);
  EXPECT_TRUE(liste.ProxyRecense(IServiceGestionProxies::IID));
  struct TCas {
    uint32_t Type;
    std::vector<TGUID> Attendus;  // in registration order
  };
  for (const TCas& c : std::vector<TCas>{{4, {IServiceEssai::IID}},
                                         {16, {}},
                                         {0x80000000u, {IServiceGestionProxies::IID}},
                                         {0x80000004u, {IServiceGestionProxies::IID, IServiceEssai::IID}}}) {
    TypeTableauProxies proxies, notifications{TRef<IProxyServiceInvocable>()};
    TRef<IGestionDonneesAnnexes> annexes;
    gestion->RecupererProxies(c.Type, proxies, annexes, notifications);
    std::vector<TGUID> guids;
    for (const auto& p : proxies) guids.push_back(p->GetGuidService());
    EXPECT_EQ(guids, c.Attendus) << c.Type;
    // No multicast manager: no notification proxies; the list has no annex-data manager.
    EXPECT_TRUE(notifications.empty()) << c.Type;
    EXPECT_FALSE(annexes) << c.Type;
  }
}

}  // namespace
}  // namespace korvo::tests
