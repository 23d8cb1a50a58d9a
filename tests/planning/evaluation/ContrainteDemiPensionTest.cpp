// The half-board constraint: the start places that leave no room for a lunch service inside the period, with and
// without a fixed course of the resource in it; when it is not generated or not applied; the weeks reported.
#include <gtest/gtest.h>

#include "ContraintesEssai.h"
#include "planning/evaluation/ContrainteDemiPension.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class ContrainteDemiPensionTest : public TEssaiContraintes {
 protected:
  void SetUp() override {
    TParametresDemiPension& dp = *p.Base->ParametresDemiPension;
    dp.SetActivation(true);
    dp.SetDebut(8);
    dp.SetFin(12);
    dp.SetDuree(2);
    dp.SetGenresRessources(GenreEnEnsemble(ProfesseurEx));
    prof = p.P.Ressource(Professeur, "P");
  }
  uint32_t Cours(int32_t ADuree, const S& ASemainesProf = DomaineAnneeComplete) {
    const uint32_t cours = p.P.Cours(APoser, 110, ADuree, S::Intervalle(1, 10));
    p.P.Affecter(cours, prof, ASemainesProf);
    return cours;
  }
  // The starts of day AJour among 7..12 diagnosed in some week.
  std::vector<int32_t> Diagnostiques(TEvaluation& AEval, int32_t AJour) {
    std::vector<int32_t> r;
    for (int32_t h = 7; h <= 12; ++h)
      if (!Semaines(AEval, CoordGrille(AJour, h), _DDemiPension).EstVide()) r.push_back(h);
    return r;
  }
  std::unique_ptr<TEvaluation> Evaluer(uint32_t ACours) {
    return TEssaiContraintes::Evaluer({TMetaContrainteDemiPension::ClasseStatique()}, ACours);
  }

  uint32_t prof = 0;
};

TEST_F(ContrainteDemiPensionTest, SansCousinSeulLeMilieuDeLaPeriode) {
  auto eval = Evaluer(Cours(2));
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  EXPECT_EQ(Diagnostiques(*eval, 0), (std::vector<int32_t>{9}));
  EXPECT_EQ(Semaines(*eval, CoordGrille(0, 9), _DDemiPension), S::Intervalle(1, 10));
}

TEST_F(ContrainteDemiPensionTest, UnCoursFixeDansLaPeriodeCoupeLesDeuxCotes) {
  const uint32_t cours = Cours(2);
  p.P.Affecter(p.P.Cours(Pose, 10, 1, S::Intervalle(1, 10)), prof);  // Monday, slot 10
  auto eval = Evaluer(cours);
  EXPECT_EQ(Diagnostiques(*eval, 0), (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(Diagnostiques(*eval, 1), (std::vector<int32_t>{9}));
}

TEST_F(ContrainteDemiPensionTest, DeuxCoursFixesQuelQueSoitLeurOrdre) {
  p.Base->ParametresDemiPension->SetFin(14);
  // Fixed courses at slots 9 and 11 of Monday, made in either order: a course of one slot at 12 leaves single free
  // slots before it (8 and 10) and one after (13), no room for a service of two; at 13 the same before it, and
  // nothing after. Elsewhere slots 12 and 13 remain together on one side.
  for (const bool croissant : {true, false}) {
    const uint32_t q = p.P.Ressource(Professeur, croissant ? "Q" : "R");
    const uint32_t cours = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10));
    p.P.Affecter(cours, q);
    for (int32_t h : croissant ? std::vector<int32_t>{9, 11} : std::vector<int32_t>{11, 9})
      p.P.Affecter(p.P.Cours(Pose, h, 1, S::Intervalle(1, 10)), q);
    auto eval = Evaluer(cours);
    std::vector<int32_t> diagnostiques;
    for (int32_t h = 7; h <= 13; ++h)
      if (!Semaines(*eval, CoordGrille(0, h), _DDemiPension).EstVide()) diagnostiques.push_back(h);
    EXPECT_EQ(diagnostiques, (std::vector<int32_t>{12, 13})) << croissant;
  }
}

TEST_F(ContrainteDemiPensionTest, JusteApresLaPeriode) {
  // Fixed courses at 8 and 10 leave single slots (9, 11): a course starting at 12, right after the period, has no
  // room before it, and none after.
  const uint32_t cours = Cours(1);
  for (int32_t h : {8, 10}) p.P.Affecter(p.P.Cours(Pose, h, 1, S::Intervalle(1, 10)), prof);
  auto eval = Evaluer(cours);
  EXPECT_EQ(Semaines(*eval, CoordGrille(0, 12), _DDemiPension), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(1, 12), _DDemiPension).EstVide());
}

TEST_F(ContrainteDemiPensionTest, SemainesDeLaRessourceEtDuDiagnosticSeulement) {
  const uint32_t cours = Cours(2, S::Intervalle(1, 5));
  p.P.Affecter(p.P.Cours(Pose, 10, 1, S::Intervalle(4, 8)), prof);
  auto eval = Evaluer(cours);
  EXPECT_EQ(Semaines(*eval, CoordGrille(0, 9), _DDemiPension), S::Intervalle(1, 5));
  EXPECT_EQ(Semaines(*eval, CoordGrille(0, 7), _DDemiPension), S::Intervalle(4, 5));
  const S demandees = S::Intervalle(3, 4);
  EXPECT_EQ(Semaines(*eval, CoordGrille(0, 7), _DDemiPension, &demandees), S::Semaine(4));
}

TEST_F(ContrainteDemiPensionTest, NiGenereeNiAppliquee) {
  TParametresDemiPension& dp = *p.Base->ParametresDemiPension;
  const uint32_t cours = Cours(2);
  // Another kind of resource only.
  dp.SetGenresRessources(GenreEnEnsemble(ClasseEx));
  EXPECT_TRUE(Evaluer(cours)->ContraintesAppliquees().empty());
  dp.SetGenresRessources(GenreEnEnsemble(ProfesseurEx));
  // Off, or a period that is empty.
  dp.SetActivation(false);
  EXPECT_TRUE(Evaluer(cours)->ContraintesAppliquees().empty());
  dp.SetActivation(true);
  dp.SetDebut(12);
  EXPECT_TRUE(Evaluer(cours)->ContraintesAppliquees().empty());
  dp.SetDebut(8);
  // Twelve slots and a service of two fit neither before the end (12) nor in the 13 slots after the start.
  auto longue = Evaluer(Cours(12));
  EXPECT_TRUE(longue->ContraintesAppliquees().empty());
  EXPECT_TRUE(Semaines(*longue, CoordGrille(0, 0), _DDemiPension).EstVide());
  EXPECT_EQ(Evaluer(Cours(11))->ContraintesAppliquees().size(), 1u);
}

TEST_F(ContrainteDemiPensionTest, OccupationAutourDeLaPeriode) {
  TOccupationDP o(TypeGrille::Rectangle({0, 7}, {1, 12}));
  o.Initialiser({0, 9}, S::Intervalle(1, 3), 2, 2);
  TypeIntegerParSemaine apres{};
  apres[1] = 5;
  // Only decreases, never below the per-week values given.
  o.SetCumulMax({0, 9}, S::Intervalle(2, 3), 1, apres, false);
  EXPECT_EQ(o.GetDureeApres({0, 9})[0], 2);
  EXPECT_EQ(o.GetDureeApres({0, 9})[1], 2);
  EXPECT_EQ(o.GetDureeApres({0, 9})[2], 1);
  EXPECT_EQ(o.GetDureeAvant({0, 9})[2], 2);
  S avant, apresBloque;
  o.GetDomainesDansSeuil({0, 9}, S::Intervalle(1, 5), 1, false, false, avant, apresBloque);
  EXPECT_TRUE(avant.EstVide());
  EXPECT_EQ(apresBloque, S::Semaine(3));
  o.GetDomainesDansSeuil({0, 9}, S::Intervalle(1, 5), 1, true, false, avant, apresBloque);
  EXPECT_EQ(avant, S::Intervalle(1, 5));
  // Outside the grid: zeros, writes ignored.
  o.SetCumulMax({2, 9}, S::Intervalle(1, 3), 0, {}, true);
  EXPECT_EQ(o.GetDureeAvant({2, 9}), TypeIntegerParSemaine{});
}

}  // namespace
}  // namespace korvo::tests
