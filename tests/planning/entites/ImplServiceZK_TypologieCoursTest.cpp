// The course-typology service: its contract and the default rows made through it, a new typology's defaults, the
// typology "Aucun" refused both a new call rule and its deletion, a typology in use kept, and batches that end at
// their first failure.
#include "planning/entites/ImplServiceZK_TypologieCours.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceTypologieCours : public EntitesServies {
 protected:
  uint32_t Typologie(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, n); });
    return n;
  }
  // A course of that typology.
  void Utiliser(uint32_t ATypologie) {
    AppelEnTransaction(*Xi, [&] {
      const uint32_t n = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
      TypeCours c = *Xi->XiCours->Contenu(n);
      c.NumeroTypologie = ATypologie;
      Xi->XiCours->ModifierArticle(n, c);
    });
  }
  bool Existe(uint32_t ATypologie) { return Xi->XiTypologieCours->ArticleExiste(ATypologie); }
  TRef<IServiceTypologieCours> Service{korvo::ServiceTypologieCours(*Liste)};
};

TEST_F(ServiceTypologieCours, ContratAccesseursEtLignesParDefaut) {
  TXiTypologieCours* xi = Xi->XiTypologieCours;
  VerifierContrat<IServiceTypologieCours>(
      guids::IServiceTypologieCours,
      {"Creer", "ModifierNom", "ModifierDuree", "ModifierCouleur", "ModifierAppelObligatoire",
       "ModifierAppelObligatoireTableau", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", xi},
       {"ModifierDuree", "ANumeroTypologieCours", xi},
       {"ModifierAppelObligatoire", "ANumeroTypologieCours", xi},
       {"ModifierAppelObligatoireTableau", "ATableauTypologieCours.Elements", xi},
       {"SupprimerTableau", "ATableauTypologieCours.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServiceTypologieCours*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceTypologieCours(*Xi).get(), Service.get());
  IStockageTypologieCours& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceTypologieCours();
  EXPECT_EQ(dynamic_cast<TServiceTypologieCours*>(&stockage), Service.get());
}

TEST_F(ServiceTypologieCours, ValeursParDefautEtNomVide) {
  const uint32_t td = Typologie("TD");
  const TypeTypologieCours& t = *Xi->XiTypologieCours->Contenu(td);
  EXPECT_EQ(t.Couleur, static_cast<TColor>(0xFF00000Fu));
  EXPECT_EQ(t.Duree, Xi->ParametresTemps->PlacesParHeure());
  EXPECT_EQ(t.AppelObligatoire, aotcNonRenseignee);
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiTypologieCours,
      {{"nom vide", [&] { Service->Creer("", cree); }, "TResultatBaseContexteIncorrect"},
       {"nom pris", [&] { Service->Creer("TD", cree); }, "Exception: Erreur : création de l'article impossible"}});
  EXPECT_EQ(Refus([&] {
              Service->ModifierDuree(td, 3);
              Service->ModifierCouleur(td, 0x00FF00);
              Service->ModifierAppelObligatoire(td, aotcNon);
            }),
            "");
  EXPECT_EQ(*Xi->XiTypologieCours->Contenu(td), (TypeTypologieCours{td, 0x00FF00, "TD", 3, aotcNon}));
}

TEST_F(ServiceTypologieCours, AucunEtTypologieUtilisee) {
  const uint32_t aucun = Xi->XiTypologieCours->ChercherParNom("Aucun");
  ASSERT_NE(aucun, 0u);
  const uint32_t td = Typologie("TD"), tp = Typologie("TP"), cm = Typologie("CM");
  Utiliser(tp);
  VerifierRefus(
      Xi->XiTypologieCours,
      {{"règle d'appel d'Aucun", [&] { Service->ModifierAppelObligatoire(aucun, aotcOui); },
        "TResultatBaseModificationElementImpossible"},
       {"Aucun supprimé", [&] { Service->Supprimer(aucun); }, "TResultatBaseAnnulationElementAffecteAAutreElement"},
       {"typologie d'un cours", [&] { Service->Supprimer(tp); },
        "TResultatBaseAnnulationElementAffecteAAutreElement"}});
  // A batch ends at its first failure; what it did before stays done for an in-process caller that goes on.
  TRef<ITransactionBase> t = Xi->CreerTransaction(false);
  EXPECT_THROW(std::ignore = Service->SupprimerTableau({td, tp, cm}, OOT_ContinuerSiErreur), Exception);
  t->Commit();
  EXPECT_FALSE(Existe(td));
  EXPECT_TRUE(Existe(tp));
  EXPECT_TRUE(Existe(cm));
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->ModifierAppelObligatoireTableau({tp, cm}, aotcOui, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Xi->XiTypologieCours->Contenu(cm)->AppelObligatoire, aotcOui);
}

TEST_F(ServiceTypologieCours, GardeDistante) {
  const uint32_t td = Typologie("TD");
  const auto avant = Articles(Xi->XiTypologieCours);
  Connecter(Consultation);
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceTypologieCours>()->Creer("TP", cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceTypologieCours>()->ModifierDuree(td, 4), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceTypologieCours>()->Supprimer(td), EResultatAnnulation);
  EXPECT_EQ(Articles(Xi->XiTypologieCours), avant);
  Connecter(Modification);
  Distant<IServiceTypologieCours>()->ModifierDuree(td, 4);
  EXPECT_EQ(Xi->XiTypologieCours->Contenu(td)->Duree, 4);
}

}  // namespace
}  // namespace korvo::tests
