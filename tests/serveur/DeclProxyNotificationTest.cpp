// The notification proxies of a served planning base: a notification raised on the base's multicast is recorded as
// one "NOTIFICATIONS" command and broadcast to the clients; wiring again leaves one proxy per interface.

#include <gtest/gtest.h>

#include "BancOrdres.h"
#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "bases/moteur/CommandeNotification.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ServicesParametresZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/DeclProxyNotification.h"
#include "serveur/InterlocuteurDiffusionTCP.h"

namespace korvo::tests {
namespace {

struct TNotificationsEssai {
  DossierTemporaire Dossier;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TProprio<TInterlocuteurEssai> Reseau{CreerProprio<TInterlocuteurEssai>()};

  TNotificationsEssai() {
    InitialiserCommandeNotification();
    EXPECT_FALSE(Net.Creer((Dossier.Chemin() / "Lycee.zek").string()));
    Net.CreerNotifiantReseau(0);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Reseau.get());
  }
  ~TNotificationsEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    Xi->Multicast().ViderListeProxies();
  }
  template <class I>
  I* Diffuseur() {
    return static_cast<I*>(dynamic_cast<TDiffuseurInterface<I>*>(Xi->Multicast().GetInvocateurParGuid(I::IID).get()));
  }
  // The notification commands of a broadcast order, read back by the base's formatter.
  std::vector<std::unique_ptr<TCommandeModification>> Commandes(const std::vector<uint8_t>& ordre) {
    // After the class name, the synchronous flag and the 32-bit total.
    const size_t debut = 4 + std::string_view("TNOTIFICATIONSRESEAU").size() + 1 + 4;
    TMemoryStream flux;
    flux.WriteBuffer(ordre.data() + debut, static_cast<int64_t>(ordre.size() - debut));
    flux.SetPosition(0);
    std::unique_ptr<TNetFormatter> f = Net.ListeFormatterClass().ClasseParDefaut()->Creer(&flux, Net.GetFichier());
    f->SetContexteSerialisation(&Net);
    auto* net = dynamic_cast<TNetDatabaseFormatter*>(f.get());
    std::vector<std::unique_ptr<TCommandeModification>> commandes;
    while (net && net->CommandeSuivante()) commandes.push_back(net->LireCommande());
    return commandes;
  }
};

TEST(ProxiesNotifications, UneNotificationUneCommandeDiffusee) {
  TNotificationsEssai e;
  DeclarerProxiesNotifications(*e.Xi, &e.Net);
  // Wired twice: one proxy per interface.
  DeclarerProxiesNotifications(*e.Xi, &e.Net);
  EXPECT_EQ(e.Xi->Multicast().ListeProxies().Nombre(), 2);
  EXPECT_TRUE(e.Xi->Multicast().ListeProxies().ProxyRecense(INotifCacheOccupationRessources::IID));
  EXPECT_TRUE(e.Xi->Multicast().ListeProxies().ProxyRecense(INotifieurModificationTraduction::IID));

  struct TCas {
    const char* Nom;
    std::function<void()> Lever;
    TGUID Guid;
  };
  const std::vector<TCas> cas{
      {"cache", [&] { e.Diffuseur<INotifCacheOccupationRessources>()->CacheOccupationAMettreAjour(); },
       INotifCacheOccupationRessources::IID},
      {"traduction", [&] { e.Diffuseur<INotifieurModificationTraduction>()->ApresModificationsTraduction(); },
       INotifieurModificationTraduction::IID}};
  for (const TCas& c : cas) {
    const size_t avant = e.Reseau->Envois.size();
    c.Lever();
    ASSERT_EQ(e.Reseau->Envois.size(), avant + 1) << c.Nom;
    EXPECT_TRUE(e.Reseau->Asynchrones.back()) << c.Nom;
    std::vector<std::unique_ptr<TCommandeModification>> commandes = e.Commandes(e.Reseau->Envois.back());
    ASSERT_EQ(commandes.size(), 1u) << c.Nom;
    auto* notification = dynamic_cast<TCommandeNotification*>(commandes[0].get());
    ASSERT_NE(notification, nullptr) << c.Nom;
    EXPECT_EQ(notification->GetGuid(), c.Guid) << c.Nom;
    EXPECT_EQ(notification->GetMethode(), 3) << c.Nom;  // after the three methods of IInterface
    EXPECT_TRUE(notification->GetArguments().empty()) << c.Nom;
  }
}

// Inside a transaction the notification goes with the transaction's commands, at its commit.
TEST(ProxiesNotifications, AvecLesModificationsDeLaTransaction) {
  TNotificationsEssai e;
  DeclarerProxiesNotifications(*e.Xi, &e.Net);
  TRef<ITransactionBase> t = e.Xi->CreerTransaction(false);
  e.Diffuseur<INotifCacheOccupationRessources>()->CacheOccupationAMettreAjour();
  EXPECT_TRUE(e.Reseau->Envois.empty());
  t->Commit();
  ASSERT_EQ(e.Reseau->Envois.size(), 1u);
  EXPECT_EQ(e.Commandes(e.Reseau->Envois[0]).size(), 1u);
}

// Over loopback: a logged client receives the notification as one command of the broadcast order.
TEST(ProxiesNotifications, RecueParUnClientLogue) {
  TBancOrdres b;
  std::vector<std::vector<uint8_t>> recus;
  b.Client->Client->SetSurEnregistrement([&](const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
    if (entete.Genre == GEN_Commande) recus.emplace_back(corps.begin(), corps.end());
  });
  TNotificationsEssai e;
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TRef<TGestionnaireInterlocuteurs> interlocuteurs(CreerRef<TGestionnaireInterlocuteurs>(true));
  interlocuteurs->Inscrire(
      kInterlocuteurDiffusionTCP,
      TRef<IInterlocuteur>(CreerRef<TInterlocuteurDiffusionTCP>(b.Banc.Serveur.get(), nullptr)).get());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, interlocuteurs.get());
  DeclarerProxiesNotifications(*e.Xi, &e.Net);
  e.Diffuseur<INotifCacheOccupationRessources>()->CacheOccupationAMettreAjour();
  ASSERT_TRUE(AttendreQue([&] { return !recus.empty(); }, std::chrono::seconds(10)));
  ASSERT_EQ(recus.size(), 1u);
  std::vector<std::unique_ptr<TCommandeModification>> commandes = e.Commandes(recus[0]);
  ASSERT_EQ(commandes.size(), 1u);
  auto* notification = dynamic_cast<TCommandeNotification*>(commandes[0].get());
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->GetGuid(), INotifCacheOccupationRessources::IID);
  EXPECT_TRUE(notification->GetArguments().empty());
  interlocuteurs->Liberer();
}

}  // namespace
}  // namespace korvo::tests
