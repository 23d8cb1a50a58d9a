// The resource service's article numbers on the wire: a client base that holds the server's resources under the
// same identifiers, created in another order, sends its own numbers in a batch and reads the batch result's lists
// back in them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "ReseauBasesEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

struct TBaseStockee {
  explicit TBaseStockee(const std::string& AChemin) { EXPECT_FALSE(Net.Creer(AChemin)); }
  // Groups of those identifiers, created in that order (groups need no right).
  std::vector<uint32_t> Groupes(const std::vector<uint32_t>& AIdents, const std::vector<std::string>& ANoms) {
    std::vector<uint32_t> numeros;
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    for (size_t i = 0; i < AIdents.size(); ++i) {
      TypeRessource r;
      Xi->XiRessource->InitialiserArticleDeGenre(r, Groupe);
      r.Ident = AIdents[i];
      r.Nom = ANoms[i];
      numeros.push_back(Xi->XiRessource->CreerArticleLocal(r));
    }
    t->Commit();
    return numeros;
  }
  const std::string& Nom(uint32_t ANumero) { return Xi->XiRessource->Contenu(ANumero)->Nom; }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
};

TEST(ServiceRessourceReseau, RenommageEnTableauEnNumerosDuClient) {
  InitialiserRequetesPlanning();
  DossierTemporaire dossier;
  TBaseStockee serveur((dossier / "Serveur.zek").string()), client((dossier / "Client.zek").string());
  const std::vector<uint32_t> s = serveur.Groupes({201, 202, 203}, {"A", "B", "C"});
  // The client's copies, from the last: other numbers, the same identifiers.
  std::vector<uint32_t> c = client.Groupes({203, 202, 201}, {"C", "B", "A"});
  std::swap(c[0], c[2]);
  ASSERT_NE(c, s);

  TListeProxiesServicesInvocables liste;
  TRef<TServiceRessource> service{
      TServiceInvocable::CreerService<TServiceRessource>(&liste, &serveur.Net, serveur.Xi.get())};
  TRef<IProxyServiceInvocable> proxyClient;
  TRef<IServiceRessource> distant = ServiceEntreBases<IServiceRessource>(
      &client.Net, &serveur.Net, liste.GetProxy(IServiceRessource::IID).get(), proxyClient);
  // The third group first: renamed; the two others would then bear its name and identity, refused.
  TRef<IResultat> r = distant->ModifierNomTableau({c[2], c[0], c[1]}, "Z", OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_TRUE(tableau->EstErreur());
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{c[0], c[1]}));
  EXPECT_EQ(serveur.Nom(s[2]), "Z");
  EXPECT_EQ(serveur.Nom(s[0]), "A");
  EXPECT_EQ(serveur.Nom(s[1]), "B");

  // Under OOT_AnnulerSiErreur the refusal comes back raised and nothing is written.
  EXPECT_THROW(std::ignore = distant->ModifierNomTableau({c[0], c[1]}, "Y", OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(serveur.Nom(s[0]), "A");
  EXPECT_EQ(serveur.Nom(s[1]), "B");
  liste.Vider();
}

}  // namespace
}  // namespace korvo::tests
