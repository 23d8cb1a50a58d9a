// The sub-family service: its contract and the default rows made through it, a creation for a missing family, a
// deletion that takes the sub-family's memberships of elements and course models with it, batches that end at
// their first failure, and the remote guard.
#include "planning/entites/ImplServiceZK_SousFamille.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceSousFamille : public EntitesServies {
 protected:
  ServiceSousFamille() {
    AppelEnTransaction(*Xi, [&] {
      korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Matieres}), "Pôles", Famille);
      Matiere = P->Matiere("Maths");
      TypeModeleCours m;
      Xi->XiModeleCours->InitialiserArticle(m);
      m.Nom = "TP";
      Modele = Xi->XiModeleCours->CreerArticle(m);
    });
  }
  uint32_t SousFamille(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, Famille, n); });
    return n;
  }
  // The subject and the course model join the sub-family.
  void Classer(uint32_t ASousFamille) {
    AppelEnTransaction(*Xi, [&] {
      uint32_t r = 0;
      korvo::ServiceFamille(*Liste)->AjouterSousFamilleAElement(ASousFamille, GF_Matieres, Matiere, r);
      Xi->XiRelationModeleCoursFamille->CreerArticle(TypeRelationModeleCoursFamille{0, Modele, ASousFamille});
    });
  }
  bool Existe(uint32_t ASousFamille) { return Xi->XiSousFamille->ArticleExiste(ASousFamille); }
  uint32_t Famille = 0, Matiere = 0, Modele = 0;
  TRef<IServiceSousFamille> Service{korvo::ServiceSousFamille(*Liste)};
};

TEST_F(ServiceSousFamille, ContratAccesseursEtLignesParDefaut) {
  VerifierContrat<IServiceSousFamille>(guids::IServiceSousFamille,
                                       {"Creer", "ModifierNom", "Supprimer", "SupprimerTableau"},
                                       {{"Creer", "ANumeroFamille", Xi->XiFamille},
                                        {"Creer", "ANumeroCree", Xi->XiSousFamille},
                                        {"ModifierNom", "ANumeroSousFamille", Xi->XiSousFamille},
                                        {"Supprimer", "ANumeroSousFamille", Xi->XiSousFamille},
                                        {"SupprimerTableau", "ATableauSousFamilles.Elements", Xi->XiSousFamille}});
  ASSERT_NE(dynamic_cast<TServiceSousFamille*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceSousFamille(*Xi).get(), Service.get());
  IStockageSousFamille& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceSousFamille();
  EXPECT_EQ(dynamic_cast<TServiceSousFamille*>(&stockage), Service.get());
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] { n = stockage.Creer("T1", Famille); });
  EXPECT_EQ(Xi->XiSousFamille->ChercherParFamilleEtNom(Famille, "T1"), n);
}

TEST_F(ServiceSousFamille, CreationEtRefus) {
  const uint32_t sciences = SousFamille("Sciences");
  EXPECT_EQ(*Xi->XiSousFamille->Contenu(sciences), (TypeSousFamille{sciences, Famille, "Sciences"}));
  uint32_t cree = 0;
  VerifierRefus(Xi->XiSousFamille,
                {{"famille absente", [&] { Service->Creer("Lettres", 0, cree); }, "Exception: Article inexistant"},
                 {"nom pris dans la famille", [&] { Service->Creer("Sciences", Famille, cree); },
                  "Exception: Erreur : création de l'article impossible"},
                 {"absente", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"}});
  EXPECT_EQ(Refus([&] { Service->ModifierNom(sciences, "Sciences exactes"); }), "");
  EXPECT_EQ(Xi->XiSousFamille->Contenu(sciences)->Nom, "Sciences exactes");
}

TEST_F(ServiceSousFamille, SuppressionAvecSesAppartenances) {
  const uint32_t sciences = SousFamille("Sciences"), lettres = SousFamille("Lettres");
  Classer(sciences);
  Classer(lettres);
  EXPECT_EQ(Refus([&] { Service->Supprimer(sciences); }), "");
  EXPECT_FALSE(Existe(sciences));
  for (const TypeRelationFamille& r : Articles(Xi->XiRelationFamille)) EXPECT_EQ(r.NumeroSousFamille, lettres);
  for (const TypeRelationModeleCoursFamille& r : Articles(Xi->XiRelationModeleCoursFamille))
    EXPECT_EQ(r.NumeroSousFamille, lettres);
  EXPECT_EQ(Articles(Xi->XiRelationFamille).size(), 1u);
  EXPECT_EQ(Articles(Xi->XiRelationModeleCoursFamille).size(), 1u);
  // A batch ends at its first failure; the one before it stays deleted for a caller that goes on.
  const uint32_t arts = SousFamille("Arts");
  TRef<ITransactionBase> t = Xi->CreerTransaction(false);
  EXPECT_THROW(std::ignore = Service->SupprimerTableau({lettres, 0, arts}, OOT_ContinuerSiErreur), Exception);
  t->Commit();
  EXPECT_FALSE(Existe(lettres));
  EXPECT_TRUE(Existe(arts));
  EXPECT_TRUE(Articles(Xi->XiRelationFamille).empty());
}

TEST_F(ServiceSousFamille, SousFamillesCFAProtegees) {
  uint32_t cfa = 0, t1 = 0;
  AppelEnTransaction(*Xi, [&] {
    korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Matieres}), "CFA", cfa);
    Service->Creer("T1", cfa, t1);
    Xi->ParametresConfiguration->SetCFAActive(true);
  });
  VerifierRefus(Xi->XiSousFamille,
                {{"supprimée", [&] { Service->Supprimer(t1); }, "TResultatBaseArticleParDefaut"},
                 {"renommée", [&] { Service->ModifierNom(t1, "T9"); }, "TResultatBaseArticleParDefaut"}});
}

TEST_F(ServiceSousFamille, GardeDistante) {
  const uint32_t sciences = SousFamille("Sciences");
  const auto avant = Articles(Xi->XiSousFamille);
  Connecter(Consultation);
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceSousFamille>()->Creer("Lettres", Famille, cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceSousFamille>()->Supprimer(sciences), EResultatAnnulation);
  EXPECT_EQ(Articles(Xi->XiSousFamille), avant);
  Connecter(Modification);
  Distant<IServiceSousFamille>()->Creer("Lettres", Famille, cree);
  EXPECT_EQ(Xi->XiSousFamille->ChercherParFamilleEtNom(Famille, "Lettres"), cree);
}

}  // namespace
}  // namespace korvo::tests
