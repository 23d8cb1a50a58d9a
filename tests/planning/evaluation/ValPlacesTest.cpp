// The place values of a course over the week: interdictions, saturating values, best weeks, the evaluation built
// for a placement and the filling of the table from it.
#include <gtest/gtest.h>

#include <limits>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/evaluation/ValPlaces.h"
#include "planning/placement/ValeurPlaceCours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

TEST(ValPlaces, LeNombreDePlacesNEstJamaisPossible) {
  TValPlaces v(10);
  v.SetMeilleurDomaine(10, 1, S::Intervalle(1, 4), S(), 0);
  v.SetMeilleurDomaine(9, 1, S::Intervalle(1, 4), S(), 0);
  EXPECT_FALSE(v.PlacePossible(10));
  EXPECT_FALSE(v.PlacePossible(-1));
  EXPECT_TRUE(v.PlacePossible(9));
  EXPECT_TRUE(v.MeilleurDomaine(10).EstVide());
}

TEST(ValPlaces, UnVoeuEstNoteSansRendreImpossible) {
  TValPlaces v(5);
  v.Interdire(2, S::Intervalle(3, 4), DVoeuRessource, DiagnoPourRessource, nullptr, 1, 1);
  EXPECT_TRUE(v.DomaineImpossible(2).EstVide());
  EXPECT_EQ(v.DiagnosticsALaPlace(2, S::Semaine(4)), TypeDiagnostics({DVoeuRessource}));
  EXPECT_EQ(v.DiagnosticsALaPlace(2, S::Semaine(5)), TypeDiagnostics());
  v.Interdire(2, S::Semaine(7), DIndispoCours, DiagnoPourCours, nullptr, 0, 0);
  EXPECT_EQ(v.DomaineImpossible(2), S::Semaine(7));
  // The impossible weeks are read within the evaluation weeks.
  v.SetDomaineEvaluation(S::Intervalle(1, 6));
  EXPECT_TRUE(v.DomaineImpossible(2).EstVide());
  v.Init();
  EXPECT_EQ(v.DomaineEvaluation(), DomaineAnneeComplete);
  EXPECT_EQ(v.DiagnosticsALaPlace(2, DomaineAnneeComplete), TypeDiagnostics());
}

TEST(ValPlaces, MeilleurDomaineEtSemainesRequises) {
  const struct {
    S Impossible;
    int32_t Requises;
    bool Possible;
  } cas[] = {{S::Semaine(4), 3, false}, {S::Semaine(5), 5, false}, {S::Semaine(5), 4, true}, {S(), 0, true}};
  for (const auto& c : cas) {
    TValPlaces v(3);
    v.SetMeilleurDomaine(1, c.Requises, S::Intervalle(1, 4), c.Impossible, 2);
    EXPECT_EQ(v.PlacePossible(1), c.Possible) << c.Impossible.ToString() << " " << c.Requises;
    EXPECT_EQ(v.CategorieMeilleurDomaine(1), 2);
  }
  TValPlaces v(3);
  v.SetMeilleurDomaine(1, 0, S(), S(), 0);
  EXPECT_FALSE(v.PlacePossible(1));  // no week
  v.SetDomaineEvaluation(S::Intervalle(2, 3));
  v.SetMeilleurDomaine(1, 2, S::Intervalle(1, 4), S::Semaine(4), 0);
  EXPECT_EQ(v.MeilleurDomaine(1), S::Intervalle(2, 3));
  EXPECT_TRUE(v.PlacePossible(1));
}

TEST(ValPlaces, ValeursSaturees) {
  TValPlaces v(2);
  TypeIntegerParSemaine valeurs{};
  valeurs[0] = std::numeric_limits<int32_t>::max();
  valeurs[1] = 7;
  v.IntegrerNouvelleValeur(0, valeurs, S::Intervalle(1, 2));
  valeurs.fill(1);
  v.IntegrerNouvelleValeur(0, valeurs, S::Intervalle(1, 3));
  EXPECT_EQ(v.ValeurPlace(0, 1), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(v.ValeurPlace(0, 2), 8);
  EXPECT_EQ(v.ValeurPlace(0, 3), 1);
  EXPECT_EQ(v.ValeurPlace(0, 4), 0);
  EXPECT_EQ(v.ValeurPlace(0, 53), 0);
}

class ValPlacesEvaluationTest : public ::testing::Test {
 protected:
  std::unique_ptr<TEvaluationCours> Evaluation(uint32_t ACours, uint32_t ACopie = 0, const S& ASelf = S()) {
    return CreerEvaluationPlacement(*p.Base, ACours, 5, 22, true, false, PonderationsCalculateurParDefaut, ASelf,
                                    ACopie, {}, 0, S::Intervalle(1, 10));
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  const uint32_t prof = p.P.Ressource(Professeur, "P");
};

TEST_F(ValPlacesEvaluationTest, DepassementDeLaJourneeEtOccupationParRessource) {
  const uint32_t cours = p.P.Cours(APoser, 110, 3, S::Intervalle(1, 10));
  const uint32_t relation = p.P.Affecter(cours, prof);
  const uint32_t autre = p.P.Cours(Pose, 30, 2, S::Intervalle(2, 5));  // Tuesday slot 8
  p.P.Affecter(autre, prof);
  auto evaluation = Evaluation(cours);
  TValPlaces v(110);
  TDiagnostics d(*p.Base, 110);
  d.Initialiser(false);
  TValeurPlaceCours::DeclarerCoefs(1, 1, 1, 1);
  v.RemplirDepuisEvaluation(*evaluation, &d, true, PonderationsCalculateurParDefaut);
  // The coefficients of the weightings.
  EXPECT_EQ(TValeurPlaceCours::Coefs()[GVP_VoeuxCours], 50);
  EXPECT_EQ(TValeurPlaceCours::Coefs()[GVP_VoeuxRessource], 15);
  EXPECT_EQ(TValeurPlaceCours::Coefs()[GVP_NbTDMemeDuree], 500);
  EXPECT_EQ(TValeurPlaceCours::Coefs()[GVP_RepulsionMatiere], -10);
  // A lesson of 3 slots starting at slot 20 or 21 overruns the day: every evaluated week.
  for (int32_t place : {20, 21, 42, 43, 109}) {
    EXPECT_EQ(v.DomaineImpossible(place), S::Intervalle(1, 10)) << place;
    EXPECT_EQ(v.DiagnosticsALaPlace(place, S::Semaine(1)), TypeDiagnostics({DHorsGrille})) << place;
    EXPECT_EQ(d.DomaineBloquantCours(place, DToutDomaine), S::Intervalle(1, 10)) << place;
  }
  // Starts 28 to 31 overlap the other course, over its weeks, through the teacher's relation.
  for (int32_t place : {28, 29, 30, 31}) {
    EXPECT_EQ(v.DomaineImpossible(place), S::Intervalle(2, 5)) << place;
    EXPECT_EQ(d.DomaineBloquant(place, prof, relation, DToutDomaine), S::Intervalle(2, 5)) << place;
    EXPECT_TRUE(d.DomaineProblemeCours(place, DToutDomaine).EstVide()) << place;
  }
  for (int32_t place : {27, 32, 0}) EXPECT_TRUE(v.DomaineImpossible(place).EstVide()) << place;
}

TEST_F(ValPlacesEvaluationTest, LaCopieEstOteeDuMaster) {
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof);
  const uint32_t copie = p.P.Cours(Pose, 30, 2, S::Intervalle(1, 10));
  p.P.Affecter(copie, prof);
  TValPlaces v(110);
  struct {
    uint32_t Copie;
    S Impossible;
  } const cas[] = {{0, S::Intervalle(1, 10)}, {copie, S()}, {9999, S::Intervalle(1, 10)}};
  for (const auto& c : cas) {
    v.Init();
    v.RemplirDepuisEvaluation(*Evaluation(cours, c.Copie), nullptr, true, PonderationsCalculateurParDefaut);
    EXPECT_EQ(v.DomaineImpossible(30), c.Impossible) << c.Copie;
  }
  // A superposable course keeps its copy over its fixed weeks.
  TypeCours c = *p.Base->XiCours->Contenu(cours);
  c.Fractionnement = Superposable;
  c.NumeroCoursCopie = copie;
  p.Base->XiCours->Modifier(cours, c);
  v.Init();
  v.RemplirDepuisEvaluation(*Evaluation(cours, copie, S::Intervalle(1, 3)), nullptr, true,
                            PonderationsCalculateurParDefaut);
  EXPECT_FALSE(v.DomaineImpossible(30).EstVide());
  EXPECT_TRUE(v.DomaineImpossible(30) <= S::Intervalle(1, 3));
}

}  // namespace
}  // namespace korvo::tests
