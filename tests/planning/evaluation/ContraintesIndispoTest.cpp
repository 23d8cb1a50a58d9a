// Unavailabilities and wishes of a course and of its resources: the start places referenced, the symptoms and their
// categories, the values by shared slots, and the weeks a resource is absent from the course.
#include <gtest/gtest.h>

#include <memory>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/ContraintesIndispo.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class ContraintesIndispoTest : public ::testing::Test {
 protected:
  std::unique_ptr<TEvaluation> Evaluer(uint32_t ACours) {
    TEvaluateurCours evaluateur({TMetaContrainteIndispo::ClasseStatique()}, false, false);
    return evaluateur.CreerEvaluation(ACours, std::make_unique<TContexteMasterZK>(*p.Base, 5, 22, S::Intervalle(1, 10)),
                                      0, S());
  }
  static TypeSymptomes Symptomes(TEvaluation& AEval, const TypeCoordGrille& ACoord) {
    auto diag = AEval.CreerDiagnosticPlace();
    AEval.GetDiagnosticPlace(ACoord, *diag, false);
    return diag->Symptomes();
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
};

TEST_F(ContraintesIndispoTest, IndispoDuCoursRecouvreLesDebutsQuiLaTouchent) {
  const uint32_t cours = p.P.Cours(APoser, 110, 3, S::Intervalle(1, 10));
  // Monday, slots 4 and 5, weeks 2 to 12.
  p.Base->XiDisponibiliteCours->CreerArticle(
      TypeDisponibiliteCours{0, GRDisponibilite, cours, 4, 5, S::Intervalle(2, 12)});
  auto eval = Evaluer(cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  struct {
    int32_t Horaire;
    bool Symptome;
    int32_t Valeur;
  } const cas[] = {{1, false, 0}, {2, true, 1}, {3, true, 2}, {4, true, 2}, {5, true, 1}, {6, false, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(Symptomes(*eval, CoordGrille(0, c.Horaire)).Contient(_DIndispoCours), c.Symptome) << c.Horaire;
    TValeurPlaceCours valeur;
    eval->GetValeurPlace(CoordGrille(0, c.Horaire), valeur, false);
    EXPECT_EQ(valeur.Ligne(GVP_IndisposDuresCours)[1], c.Valeur) << c.Horaire;  // week 2
    EXPECT_EQ(valeur.Ligne(GVP_IndisposDuresCours)[0], 0) << c.Horaire;         // week 1: available
  }
  // Tolerated: the weeks concerned are not taken when others are free.
  TypeDomaine impossibles;
  TypeCategoriesSymptomes categories;
  EXPECT_EQ(eval->MeilleurDomaine(CoordGrille(0, 3), S::Intervalle(1, 10), false, impossibles, categories),
            S::Semaine(1));
  EXPECT_EQ(impossibles, S::Intervalle(2, 10));
}

TEST_F(ContraintesIndispoTest, VoeuDeRessourceLimiteASaPresence) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof, S::Intervalle(1, 5));
  // A wish on Tuesday slot 2 over the whole year; the teacher takes part in weeks 1 to 5 only.
  p.Base->XiDisponibiliteRessource->CreerArticle(
      TypeDisponibiliteRessource{0, GRVoeu, prof, 24, 24, DomaineAnneeComplete});
  auto eval = Evaluer(cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  auto diag = eval->CreerDiagnosticPlace();
  eval->GetDiagnosticPlace(CoordGrille(1, 2), *diag, false);
  ASSERT_EQ(diag->NombreElements(), 1);
  EXPECT_EQ(diag->Element(0).Symptome, _DVoeuRessource);
  EXPECT_EQ(diag->Element(0).Domaine, S::Intervalle(1, 5));
  EXPECT_NE(diag->Element(0).Ressource, nullptr);
  // A wish is no problem: every week can be taken.
  TypeDomaine impossibles;
  TypeCategoriesSymptomes categories;
  EXPECT_EQ(eval->MeilleurDomaine(CoordGrille(1, 2), S::Intervalle(1, 10), false, impossibles, categories),
            S::Intervalle(1, 10));
  EXPECT_TRUE(impossibles.EstVide());
  EXPECT_TRUE(categories.Contient(0));
}

TEST_F(ContraintesIndispoTest, RienHorsDesSemainesEvalueesRienRetenu) {
  const uint32_t cours = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10));
  p.Base->XiDisponibiliteCours->CreerArticle(
      TypeDisponibiliteCours{0, GRDisponibilite, cours, 4, 5, S::Intervalle(20, 30)});
  EXPECT_TRUE(Evaluer(cours)->ContraintesAppliquees().empty());
}

}  // namespace
}  // namespace korvo::tests
