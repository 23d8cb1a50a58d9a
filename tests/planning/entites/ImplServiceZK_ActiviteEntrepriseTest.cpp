// The business-activity service: its contract, and an activity a company names, or a name already taken, refused
// with the base as it was.
#include "planning/entites/ImplServiceZK_ActiviteEntreprise.h"

#include <gtest/gtest.h>

#include "EntitesEssai.h"
#include "planning/schema/TableZK_Entreprises.h"

namespace korvo::tests {
namespace {

class ServiceActiviteEntreprise : public EntitesServies {
 protected:
  TRef<IServiceActiviteEntreprise> Service{korvo::ServiceActiviteEntreprise(*Liste)};
};

TEST_F(ServiceActiviteEntreprise, ContratEtAccesseurs) {
  EXPECT_EQ(IServiceActiviteEntreprise::IID.EnChaine(), "{95603289-C993-44F7-ABFC-9D696B61BADB}");
  ASSERT_NE(dynamic_cast<TServiceActiviteEntreprise*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceActiviteEntreprise(*Xi).get(), Service.get());
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceActiviteEntreprise>();
  ASSERT_EQ(info->GetNombreMethodes(), 6);
  for (const auto& [indice, nom] : {std::pair{3, "Ajouter"}, std::pair{4, "Modifier"}, std::pair{5, "Supprimer"}})
    EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
}

TEST_F(ServiceActiviteEntreprise, AjoutModificationEtRefus) {
  uint32_t metallurgie = 0, chimie = 0, libre = 0;
  AppelEnTransaction(*Xi, [&] {
    Service->Ajouter("Métallurgie", metallurgie);
    Service->Ajouter("Chimie", chimie);
    Service->Ajouter("Textile", libre);
    TypeEntreprise e;
    Xi->XiEntreprise->InitialiserArticle(e);
    e.Nom = "Forges";
    e.NumeroActiviteEntreprise = metallurgie;
    Xi->XiEntreprise->CreerArticle(e);
  });
  EXPECT_EQ(Refus([&] { Service->Modifier(chimie, "Pharmacie"); }), "");
  EXPECT_EQ(Xi->XiActiviteEntreprise->Contenu(chimie)->Nom, "Pharmacie");
  const auto avant = Articles(Xi->XiActiviteEntreprise);
  EXPECT_EQ(Refus([&] { Service->Supprimer(metallurgie); }), "TResultatBaseArticleParDefaut");
  EXPECT_EQ(Refus([&] { Service->Modifier(chimie, "Métallurgie"); }),
            "Exception: Erreur : modification de l'article impossible");
  EXPECT_EQ(Refus([&] { Service->Supprimer(0); }), "Exception: Article inexistant");
  EXPECT_EQ(Articles(Xi->XiActiviteEntreprise), avant);
  EXPECT_EQ(Refus([&] { Service->Supprimer(libre); }), "");
  EXPECT_FALSE(Xi->XiActiviteEntreprise->ArticleExiste(libre));
}

}  // namespace
}  // namespace korvo::tests
