// The course service's article numbers on the wire: a client base that holds the server's courses under the same
// identifiers, created in another order, sends and receives its own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "DossierTemporaire.h"
#include "ReseauBasesEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

// Answers the courses given in decreasing identifier order and keeps what it received.
class TServiceCoursOrdre : public TServiceCours {
  KORVO_CLASSE(TServiceCoursOrdre, TServiceCours)
 public:
  using TServiceCours::TServiceCours;
  TRef<IResultat> CompacterTableau(const TTableau& ACours, TTableau& ACoursDest, TypeOptionOperationTableau) override {
    Recus = ACours;
    ACoursDest = ACours;
    TXiCours& xi = *BaseZK()->XiCours;
    std::sort(ACoursDest.begin(), ACoursDest.end(),
              [&](uint32_t a, uint32_t b) { return xi.IdentDeNumero(a) > xi.IdentDeNumero(b); });
    return nullptr;
  }
  TTableau Recus;
};

struct TBaseStockee {
  explicit TBaseStockee(const std::string& AChemin) { EXPECT_FALSE(Net.Creer(AChemin)); }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
};

TEST(ServiceCoursReseau, TableauDeCoursEnNumerosDuClient) {
  InitialiserRequetesPlanning();
  DossierTemporaire dossier;
  TBaseStockee serveur((dossier / "Serveur.zek").string()), client((dossier / "Client.zek").string());
  std::vector<uint32_t> coursServeur, coursClient;
  {
    TRef<ITransactionBase> t = serveur.Xi->CreerTransaction(false);
    for (uint32_t ident : {101u, 102u, 103u}) {
      TypeCours c;
      c.Ident = ident;
      coursServeur.push_back(serveur.Xi->XiCours->CreerArticleLocal(c));
    }
    t->Commit();
  }
  // The client's copies, created from the last: other numbers, the same identifiers.
  coursClient.resize(3);
  {
    TRef<ITransactionBase> t = client.Xi->CreerTransaction(false);
    for (int i = 2; i >= 0; --i) {
      TypeCours c;
      c.Ident = serveur.Xi->XiCours->IdentDeNumero(coursServeur[static_cast<size_t>(i)]);
      coursClient[static_cast<size_t>(i)] = client.Xi->XiCours->CreerArticleLocal(c);
    }
    t->Commit();
  }
  ASSERT_NE(coursClient, coursServeur);

  TListeProxiesServicesInvocables liste;
  TRef<TServiceCoursOrdre> service{
      TServiceInvocable::CreerService<TServiceCoursOrdre>(&liste, &serveur.Net, serveur.Xi.get())};
  TRef<IProxyServiceInvocable> proxyClient;
  TRef<IServiceCours> distant = ServiceEntreBases<IServiceCours>(&client.Net, &serveur.Net,
                                                                 liste.GetProxy(IServiceCours::IID).get(), proxyClient);
  IServiceCours::TTableau dest;
  std::ignore = distant->CompacterTableau({coursClient[0], coursClient[2], coursClient[1]}, dest, OOT_AnnulerSiErreur);
  EXPECT_EQ(service->Recus, (IServiceCours::TTableau{coursServeur[0], coursServeur[2], coursServeur[1]}));
  // Decreasing identifiers: the last created first, in the client's numbers.
  EXPECT_EQ(dest, (IServiceCours::TTableau{coursClient[2], coursClient[1], coursClient[0]}));
  liste.Vider();
}

}  // namespace
}  // namespace korvo::tests
