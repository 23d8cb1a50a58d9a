// The quality of a resource's day: the breaks, a free segment, a place between two courses, the odd-slot term, the
// clamp, unavailabilities before or after the courses, and a cache that answers only for the same inputs.
#include <gtest/gtest.h>

#include <random>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/EvalRess.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using G = TypeGenrePonderationCalculateur;

class EvalRessTest : public ::testing::Test {
 protected:
  // 22 places a day; the half-day place at 9: a first segment of 9 places.
  void SetUp() override { p.Base->ParametresDemiPension->SetPlaceDemiJournee(9); }
  TEvalRess Eval(TypeGenreRessource AGenre = Professeur) {
    TEvalRess e(*p.Base->ParametresTemps, *p.Base->ParametresDemiPension);
    e.Initialiser(AGenre);
    return e;
  }
  static TypePonderationsCalculateur Ponderations(G AGenre, int32_t AValeur) {
    TypePonderationsCalculateur ponderations = PonderationsCalculateurParDefaut;
    ponderations[AGenre] = AValeur;
    return ponderations;
  }

  TPlanningEvaluation p;
  const TypePonderationsCalculateur P = PonderationsCalculateurParDefaut;
};

TEST_F(EvalRessTest, BreaksEtSegmentLibre) {
  TEvalRess e = Eval();
  EXPECT_EQ(e.Breaks(), (std::vector<int32_t>{0, 9, 22}));
  EXPECT_EQ(e.MaxTrou(), 13);
  // Tuesday, place 4 of the first segment: 4 free before, 4 after.
  EXPECT_EQ(e.Place(26).LibresAvant[0], 4);
  EXPECT_EQ(e.Place(26).LibresApres[0], 4);
  const int32_t h = 4, m = 4, u = 9;
  EXPECT_EQ(e.ValeurDeLaPlace(26, 1, P, 1), (h * h + m * m - u * u - 100) * P[G::Regroupement]);
  // With the half-board active its start and end are the breaks.
  p.Base->ParametresDemiPension->SetActivation(true);
  p.Base->ParametresDemiPension->SetDebut(10);
  p.Base->ParametresDemiPension->SetFin(14);
  EXPECT_EQ(Eval().Breaks(), (std::vector<int32_t>{0, 10, 14, 22}));
}

TEST_F(EvalRessTest, EntreDeuxCoursEtDemiHeureStupide) {
  TEvalRess e = Eval();
  e.AjouterCousin(2, 1, S::Intervalle(1, 5));
  e.AjouterCousin(6, 1, S::Intervalle(1, 5));
  EXPECT_EQ(e.ValeurDeLaPlace(4, 1, P, 1), -P[G::TrouProf] * 1 * 100);
  EXPECT_EQ(e.ValeurDeLaPlace(4, 1, Ponderations(G::Regroupement, 999), 1), -P[G::TrouProf] * 100);
  // A class takes its own hole weighting.
  TEvalRess classe = Eval(TypeGenreRessource::Classe);
  classe.AjouterCousin(2, 1, S::Intervalle(1, 5));
  classe.AjouterCousin(6, 1, S::Intervalle(1, 5));
  EXPECT_EQ(classe.ValeurDeLaPlace(4, 1, Ponderations(G::TrouClasse, -30), 1), 3000);
  // Two slots on slot 3 add 100 × the weighting; on slot 2 they do not.
  for (int32_t place : {2, 3}) {
    TEvalRess libre = Eval();
    const int32_t sans = libre.ValeurDeLaPlace(place + 22, 1, Ponderations(G::DemiHeureStupide, 0), 2);
    const int32_t avec = libre.ValeurDeLaPlace(place + 22, 1, Ponderations(G::DemiHeureStupide, 7), 2);
    EXPECT_EQ(avec - sans, place == 3 ? 700 : 0) << place;
  }
}

TEST_F(EvalRessTest, Bornes) {
  TEvalRess e = Eval();
  e.AjouterCousin(2, 1, S::Semaine(1));
  e.AjouterCousin(6, 1, S::Semaine(1));
  EXPECT_EQ(e.ValeurDeLaPlace(4, 1, Ponderations(G::TrouProf, -400), 1), 32766);
  EXPECT_EQ(e.ValeurDeLaPlace(4, 1, Ponderations(G::TrouProf, 400), 1), -32766);
  EXPECT_EQ(e.ValeurDeLaPlace(4, 1, Ponderations(G::TrouProf, -300), 1), 30000);
}

TEST_F(EvalRessTest, IndispoAvantOuApresLesCoursReduitLEcart) {
  // The course at 8, the unavailability on 5 and 6: from place 2, 5 places to the course, 2 of them unavailable.
  TEvalRess avant = Eval(), apres = Eval();
  avant.AjouterIndisponibilite(5, 6, S::Intervalle(1, 3));
  avant.AjouterCousin(8, 1, S::Intervalle(1, 3));
  apres.AjouterCousin(8, 1, S::Intervalle(1, 3));
  apres.AjouterIndisponibilite(5, 6, S::Intervalle(1, 3));
  for (int32_t place : {0, 2, 4, 7}) {
    EXPECT_EQ(avant.Place(place).Ecart, apres.Place(place).Ecart) << place;
    EXPECT_EQ(avant.Place(place).LibresApres, apres.Place(place).LibresApres) << place;
  }
  EXPECT_EQ(avant.Place(2).Ecart[0], 3);
  EXPECT_EQ(avant.Place(4).Ecart[0], 1);
  EXPECT_EQ(avant.Place(2).Ecart[3], 0);  // week 4: no course
  EXPECT_EQ(avant.Place(2).LibresApres[0], 2);
  EXPECT_EQ(avant.ValeurDeLaPlace(2, 1, P, 1), apres.ValeurDeLaPlace(2, 1, P, 1));
}

// The scores of all the weeks at once against those asked week by week, over random courses and unavailabilities
// on random weeks, for every place (and one either side of the table), two durations and two resource kinds; the
// entries outside the weeks asked stay.
TEST_F(EvalRessTest, ToutesLesSemainesEnUneFoisCommeSemaineParSemaine) {
  std::mt19937_64 alea(77);
  const int32_t places = p.Base->ParametresTemps->NombrePlacesSemaine();
  ASSERT_GT(places, 0);
  for (int32_t cas = 0; cas < 40; ++cas) {
    TEvalRess e = Eval(cas % 2 ? TypeGenreRessource::Classe : Professeur);
    const TypePonderationsCalculateur ponderations = Ponderations(G::DemiHeureStupide, cas % 3 == 0 ? 5 : 0);
    const int32_t ajouts = static_cast<int32_t>(alea() % 12);
    for (int32_t i = 0; i < ajouts; ++i) {
      const auto debut = static_cast<int32_t>(alea() % static_cast<uint64_t>(places));
      const TypeDomaine semaines = TypeDomaine::DepuisValeur(alea() & alea() & MasqueSemainesValides);
      if (alea() % 3 == 0)
        e.AjouterIndisponibilite(debut, debut + static_cast<int32_t>(alea() % 3), semaines);
      else
        e.AjouterCousin(debut, 1 + static_cast<int32_t>(alea() % 3), semaines);
    }
    const TypeDomaine demandees = TypeDomaine::DepuisValeur(alea() | alea());
    for (int32_t duree : {1, 2})
      for (int32_t place = -1; place <= places; ++place) {
        TypeIntegerParSemaine valeurs;
        valeurs.fill(-1);
        e.ValeursDeLaPlace(place, demandees, ponderations, duree, valeurs);
        for (int32_t w = 1; w <= 52; ++w)
          ASSERT_EQ(valeurs[static_cast<size_t>(w - 1)],
                    demandees.Contient(w) ? e.ValeurDeLaPlace(place, w, ponderations, duree) : -1)
              << "cas " << cas << ", place " << place << ", duree " << duree << ", semaine " << w;
      }
  }
}

TEST_F(EvalRessTest, CacheNeRepondQuePourLesMemesEntrees) {
  TEvalRess e = Eval();
  e.AjouterCousin(6, 1, S::Semaine(1));
  const int32_t v = e.ValeurDeLaPlace(2, 1, P, 2);
  // Other weightings, another week with other counters, a run over the segment's end: fresh answers.
  EXPECT_NE(e.ValeurDeLaPlace(2, 1, Ponderations(G::Regroupement, 1), 2), v);
  EXPECT_NE(e.ValeurDeLaPlace(2, 2, P, 2), v);
  EXPECT_EQ(e.ValeurDeLaPlace(2, 1, P, 2), v);
  e.AjouterCousin(0, 1, S::Semaine(1));
  EXPECT_EQ(e.ValeurDeLaPlace(2, 1, P, 2), -P[G::TrouProf] * 2 * 100);
}

}  // namespace
}  // namespace korvo::tests
