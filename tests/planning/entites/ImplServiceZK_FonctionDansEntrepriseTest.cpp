// The job-function service: its contract, a new name, the names the table keeps unique, a function a company names
// refused, failing writes that leave the base as it was, and the remote guard.
#include "planning/entites/ImplServiceZK_FonctionDansEntreprise.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "ListesReferenceEssai.h"
#include "planning/schema/TableZK_Entreprises.h"

namespace korvo::tests {
namespace {

class ServiceFonctionDansEntreprise : public EntitesServies {
 protected:
  uint32_t Fonction(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Ajouter(ANom, n); });
    return n;
  }
  // A company whose contact holds the function.
  void Entreprise(uint32_t AFonction) {
    AppelEnTransaction(*Xi, [&] {
      TypeEntreprise e;
      Xi->XiEntreprise->InitialiserArticle(e);
      e.Nom = "Solvay";
      e.Responsable.NumeroFonction = AFonction;
      Xi->XiEntreprise->CreerArticle(e);
    });
  }
  TRef<IServiceFonctionDansEntreprise> Service{korvo::ServiceFonctionDansEntreprise(*Liste)};
};

TEST_F(ServiceFonctionDansEntreprise, ContratEtAccesseurs) {
  TXiFonctionDansEntreprise* xi = Xi->XiFonctionDansEntreprise;
  VerifierContrat<IServiceFonctionDansEntreprise>("{2D28B893-1F44-4D9E-9A5F-F0B51AFE2C0E}",
                                                  {"Ajouter", "Modifier", "Supprimer"},
                                                  {{"Ajouter", "ANumeroCree", xi},
                                                   {"Modifier", "ANumeroFonctionDansEntreprise", xi},
                                                   {"Supprimer", "ANumeroFonctionDansEntreprise", xi}});
  ASSERT_NE(dynamic_cast<TServiceFonctionDansEntreprise*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceFonctionDansEntreprise(*Xi).get(), Service.get());
}

TEST_F(ServiceFonctionDansEntreprise, NomsEtSuppressions) {
  const uint32_t gerant = Fonction("Gérant"), tuteur = Fonction("Tuteur"), libre = Fonction("Stagiaire");
  EXPECT_EQ(Xi->XiFonctionDansEntreprise->ChercherParNom("Gérant"), gerant);
  EXPECT_EQ(Refus([&] { Service->Modifier(gerant, "Directeur"); }), "");
  EXPECT_EQ(Xi->XiFonctionDansEntreprise->Contenu(gerant)->Nom, "Directeur");
  Entreprise(tuteur);
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiFonctionDansEntreprise,
      {{"nom pris", [&] { Service->Ajouter("Tuteur", cree); }, "Exception: Erreur : création de l'article impossible"},
       {"nom pris en modification", [&] { Service->Modifier(libre, "Directeur"); },
        "Exception: Erreur : modification de l'article impossible"},
       {"absente", [&] { Service->Modifier(4242, "Chef"); }, "Exception: Article inexistant"},
       {"zéro", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
       {"nommée par une entreprise", [&] { Service->Supprimer(tuteur); }, "TResultatBaseArticleParDefaut"}});
  EXPECT_EQ(Refus([&] { Service->Supprimer(libre); }), "");
  EXPECT_FALSE(Xi->XiFonctionDansEntreprise->ArticleExiste(libre));
}

TEST_F(ServiceFonctionDansEntreprise, EcrituresEnEchec) {
  const uint32_t gerant = Fonction("Gérant");
  uint32_t cree = 0;
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"ajout", [&] { Service->Ajouter("Chef", cree); }},
           {"modification", [&] { Service->Modifier(gerant, "Chef"); }},
           {"suppression", [&] { Service->Supprimer(gerant); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(RefusEnPanne(*Xi, Xi->XiFonctionDansEntreprise, appel), "Exception: écriture refusée");
  }
}

TEST_F(ServiceFonctionDansEntreprise, GardeDistante) {
  const uint32_t gerant = Fonction("Gérant");
  const auto avant = Articles(Xi->XiFonctionDansEntreprise);
  Connecter(Consultation);
  uint32_t cree = 0;
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"ajout", [&] { Distant<IServiceFonctionDansEntreprise>()->Ajouter("Chef", cree); }},
           {"modification", [&] { Distant<IServiceFonctionDansEntreprise>()->Modifier(gerant, "Chef"); }},
           {"suppression", [&] { Distant<IServiceFonctionDansEntreprise>()->Supprimer(gerant); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_THROW(appel(), EResultatAnnulation);
    EXPECT_EQ(Articles(Xi->XiFonctionDansEntreprise), avant);
  }
  Connecter(Modification);
  Distant<IServiceFonctionDansEntreprise>()->Ajouter("Chef", cree);
  EXPECT_EQ(Xi->XiFonctionDansEntreprise->ChercherParNom("Chef"), cree);
  Distant<IServiceFonctionDansEntreprise>()->Supprimer(gerant);
  EXPECT_FALSE(Xi->XiFonctionDansEntreprise->ArticleExiste(gerant));
}

}  // namespace
}  // namespace korvo::tests
