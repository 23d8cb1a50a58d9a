// The benefits-in-kind service: its contract, the default rows made through it, and a benefit an internship
// offers, which is not deleted (alone, in a batch that goes on, or undoing the batch).
#include "planning/entites/ImplServiceZK_AvantageEnNature.h"

#include <gtest/gtest.h>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceAvantageEnNature : public EntitesServies {
 protected:
  uint32_t Avantage(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  // An internship of a new student that offers the benefit.
  void Offrir(uint32_t AAvantage) {
    AppelEnTransaction(*Xi, [&] {
      TypeEntreprise e;
      Xi->XiEntreprise->InitialiserArticle(e);
      e.Nom = "Forges";
      TypeStage s;
      Xi->XiStage->InitialiserArticle(s);
      s.NumeroEtudiant = P->Eleve("Sand");
      s.NumeroEntreprise = Xi->XiEntreprise->CreerArticle(e);
      TypeRelationStageAvantageEnNature r;
      r.NumeroStage = Xi->XiStage->CreerArticle(s);
      r.NumeroAvantageEnNature = AAvantage;
      Xi->XiRelationStageAvantageEnNature->CreerArticle(r);
    });
  }
  TRef<IServiceAvantageEnNature> Service{korvo::ServiceAvantageEnNature(*Liste)};
};

TEST_F(ServiceAvantageEnNature, ContratAccesseursEtLignesParDefaut) {
  VerifierContrat<IServiceAvantageEnNature>(
      "{6266D89B-6729-4731-94D3-FD8F417BCA8B}", {"Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", Xi->XiAvantageEnNature},
       {"ModifierLibelle", "ANumeroAvantageEnNature", Xi->XiAvantageEnNature},
       {"SupprimerTableau", "ATableauAvantagesEnNature.Elements", Xi->XiAvantageEnNature}});
  ASSERT_NE(dynamic_cast<TServiceAvantageEnNature*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAvantageEnNature(*Xi).get(), Service.get());
  // The storage adapters' default benefits go through the same service.
  IStockageAvantageEnNature& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceAvantageEnNature();
  EXPECT_EQ(dynamic_cast<TServiceAvantageEnNature*>(&stockage), Service.get());
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] { n = stockage.Creer("Navette"); });
  EXPECT_EQ(Xi->XiAvantageEnNature->ChercherParLibelle("Navette"), n);
}

TEST_F(ServiceAvantageEnNature, AvantageDUnStage) {
  const uint32_t navette = Avantage("Navette"), repas = Avantage("Repas"), logement = Avantage("Logement");
  Offrir(navette);
  uint32_t doublon = 0;
  VerifierRefus(
      Xi->XiAvantageEnNature,
      {{"avantage d'un stage", [&] { Service->Supprimer(navette); }, "TResultatBaseSuppressionElementImpossible"},
       {"le même en tableau",
        [&] {
          std::ignore = Service->SupprimerTableau({repas, navette}, OOT_AnnulerSiErreur);
        },
        "TResultatBaseSuppressionTableauPartielle"},
       {"libellé déjà pris", [&] { Service->Creer("Repas", doublon); },
        "Exception: Erreur : création de l'article impossible"},
       {"nouveau libellé déjà pris", [&] { Service->ModifierLibelle(repas, "Navette"); },
        "Exception: Erreur : modification de l'article impossible"}});
  EXPECT_EQ(TexteRefus(*Xi, [&] { Service->Supprimer(navette); }), "Erreur(s) lors de la suppression d'un article");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({repas, navette, logement}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{navette});
  EXPECT_EQ(bilan.Annulations, std::vector<uint32_t>{});
  EXPECT_TRUE(Xi->XiAvantageEnNature->ArticleExiste(navette));
  EXPECT_FALSE(Xi->XiAvantageEnNature->ArticleExiste(repas));
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(navette, "Car"); }), "");
  EXPECT_EQ(Xi->XiAvantageEnNature->Contenu(navette)->Libelle, "Car");
}

}  // namespace
}  // namespace korvo::tests
