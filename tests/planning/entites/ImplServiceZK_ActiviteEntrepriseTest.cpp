// The business-activity service: its contract, and an activity a company names, or a name already taken, refused
// with the base as it was.
#include "planning/entites/ImplServiceZK_ActiviteEntreprise.h"

#include <gtest/gtest.h>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Entreprises.h"

namespace korvo::tests {
namespace {

class ServiceActiviteEntreprise : public EntitesServies {
 protected:
  TRef<IServiceActiviteEntreprise> Service{korvo::ServiceActiviteEntreprise(*Liste)};
};

TEST_F(ServiceActiviteEntreprise, ContratEtAccesseurs) {
  VerifierContrat<IServiceActiviteEntreprise>("{95603289-C993-44F7-ABFC-9D696B61BADB}",
                                              {"Ajouter", "Modifier", "Supprimer"},
                                              {{"Ajouter", "ANumeroCree", Xi->XiActiviteEntreprise},
                                               {"Supprimer", "ANumeroActiviteEntreprise", Xi->XiActiviteEntreprise}});
  ASSERT_NE(dynamic_cast<TServiceActiviteEntreprise*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceActiviteEntreprise(*Xi).get(), Service.get());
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
  uint32_t doublon = 0;
  VerifierRefus(Xi->XiActiviteEntreprise,
                {{"activité nommée", [&] { Service->Supprimer(metallurgie); }, "TResultatBaseArticleParDefaut"},
                 {"nom déjà pris", [&] { Service->Modifier(chimie, "Métallurgie"); },
                  "Exception: Erreur : modification de l'article impossible"},
                 {"ajout d'un nom pris", [&] { Service->Ajouter("Métallurgie", doublon); },
                  "Exception: Erreur : création de l'article impossible"},
                 {"activité 0", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"}});
  EXPECT_EQ(Refus([&] { Service->Supprimer(libre); }), "");
  EXPECT_FALSE(Xi->XiActiviteEntreprise->ArticleExiste(libre));
}

}  // namespace
}  // namespace korvo::tests
