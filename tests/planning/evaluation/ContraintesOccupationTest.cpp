// Occupation, holidays and pauses: the symptom of a fixed cousin in the way by its state, the courses in the way at
// a place, the holidays on evaluated weeks and working days, and the pause slots a lesson runs over.
#include <gtest/gtest.h>

#include <memory>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/ContraintesOccupation.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_JourFerie.h"

namespace korvo::tests {
namespace {

using D = TPlanningEvaluation;
using S = TypeDomaine;

class ContraintesOccupationTest : public ::testing::Test {
 protected:
  std::unique_ptr<TEvaluation> Evaluer(const std::vector<TClasse>& AGenerateurs, uint32_t ACours) {
    TEvaluateurCours evaluateur(AGenerateurs, false, false);
    return evaluateur.CreerEvaluation(ACours, std::make_unique<TContexteMasterZK>(*p.Base, 5, 22, S::Intervalle(1, 10)),
                                      0, S());
  }
  // The symptoms at a start coordinate and the weeks that cannot be taken there.
  static TypeSymptomes Symptomes(TEvaluation& AEval, const TypeCoordGrille& ACoord, S* AImpossibles = nullptr) {
    auto diag = AEval.CreerDiagnosticPlace();
    AEval.GetDiagnosticPlace(ACoord, *diag, false);
    if (AImpossibles) {
      TypeCategoriesSymptomes categories;
      (void)AEval.MeilleurDomaine(ACoord, S::Intervalle(1, 10), false, *AImpossibles, categories);
    }
    return diag->Symptomes();
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
};

TEST_F(ContraintesOccupationTest, CousinFixeSelonSonEtat) {
  struct {
    TypeEtatCours Etat;
    TypeSymptome Symptome;
  } const cas[] = {{Impose, _DOccupeVerrouille}, {TjsPose, _DOccupeVerrouilleSouple}, {Pose, _DOccupe}};
  for (const auto& c : cas) {
    // A teacher of its own per case; the cousin on slots 5 and 6 of Tuesday, weeks 1 to 8.
    const uint32_t prof = p.P.Ressource(Professeur, "P");
    const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
    p.P.Affecter(cours, prof);
    const uint32_t autre = p.P.Cours(c.Etat, 27, 2, S::Intervalle(1, 8));
    p.P.Affecter(autre, prof);
    auto eval = Evaluer(TEvaluateurCours::MetaContraintesSuperposition(), cours);
    for (int32_t h : {4, 5, 6}) EXPECT_TRUE(Symptomes(*eval, CoordGrille(1, h)).Contient(c.Symptome)) << h;
    for (int32_t h : {3, 7}) EXPECT_TRUE(Symptomes(*eval, CoordGrille(1, h)).EstVide()) << h;
    EXPECT_EQ(eval->GetGenantsDirects(CoordGrille(1, 4), S()),
              (TypeNumerosEtDomaines{{autre, S::Intervalle(1, 8), 1}}));
    // The entry point: one place, overlaps only.
    EXPECT_EQ(GetGenantsDirects(*p.Base, cours, S::Intervalle(1, 10), 26, S(), false, false),
              (TypeNumerosEtDomaines{{autre, S::Intervalle(1, 8), 1}}));
    EXPECT_TRUE(GetGenantsDirects(*p.Base, cours, S::Intervalle(1, 10), 24, S(), false, false).empty());
  }
}

TEST_F(ContraintesOccupationTest, JoursFeriesSurSemainesEtJoursOuvres) {
  const uint32_t cours = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10));
  // Wednesday of week 3; Thursday to Saturday of week 5 (Saturday is no working day); week 20, not evaluated.
  p.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, D::Date(3, 3), D::Date(3, 3)});
  p.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, D::Date(5, 4), D::Date(5, 6)});
  p.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, D::Date(20, 1), D::Date(20, 2)});
  TContrainteJourFerie::TypeDomaineParJour attendu{};
  attendu[2] = S::Semaine(3);
  attendu[3] = attendu[4] = S::Semaine(5);
  auto eval = Evaluer({TMetaContrainteJourFerie::ClasseStatique()}, cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  EXPECT_EQ(static_cast<TContrainteJourFerie&>(*eval->ContraintesAppliquees()[0]).DomaineOuFerie(), attendu);
  S impossibles;
  EXPECT_TRUE(Symptomes(*eval, CoordGrille(2, 7), &impossibles).Contient(_DJourFerie));
  EXPECT_EQ(impossibles, S::Semaine(3));
  EXPECT_TRUE(Symptomes(*eval, CoordGrille(0, 7)).EstVide());
}

TEST_F(ContraintesOccupationTest, AucunJourFerieEvalueAucuneContrainte) {
  const uint32_t cours = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10));
  p.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, D::Date(2, 6), D::Date(2, 7)});
  EXPECT_TRUE(Evaluer({TMetaContrainteJourFerie::ClasseStatique()}, cours)->ContraintesAppliquees().empty());
}

TEST_F(ContraintesOccupationTest, PausesChevauchees) {
  p.Base->ParametresDemiPension->SetPauseActive(2, true);
  p.Base->ParametresDemiPension->SetPausePlace(2, 6);
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  // Not asked to respect the pauses: no constraint.
  EXPECT_TRUE(Evaluer({TMetaContrainteRecreation::ClasseStatique()}, cours)->ContraintesAppliquees().empty());
  TypeCours c = *p.Base->XiCours->Contenu(cours);
  c.RespecterPauses = true;
  p.Base->XiCours->Modifier(cours, c);
  auto eval = Evaluer({TMetaContrainteRecreation::ClasseStatique()}, cours);
  // Two slots: starting one slot before the pause runs over it, starting on it does not.
  struct {
    int32_t Horaire;
    bool Pause;
  } const cas[] = {{4, false}, {5, true}, {6, false}, {7, false}};
  for (const auto& k : cas)
    EXPECT_EQ(Symptomes(*eval, CoordGrille(0, k.Horaire)).Contient(_DPauses), k.Pause) << k.Horaire;
  // No active pause: no constraint.
  p.Base->ParametresDemiPension->SetPauseActive(2, false);
  EXPECT_TRUE(Evaluer({TMetaContrainteRecreation::ClasseStatique()}, cours)->ContraintesAppliquees().empty());
}

}  // namespace
}  // namespace korvo::tests
