// Working days: the weekly maxima of days and half-days (a sixth day reported, a course inside the lunch break, an
// afternoon-only course) and the yearly maximum (the days already worked, the weeks its week evaluator refuses, the
// diagnosis it prepares when every week is refused).
#include <gtest/gtest.h>

#include <random>

#include "ContraintesEssai.h"
#include "planning/evaluation/ContraintesJours.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class ContraintesJoursTest : public TEssaiContraintes {
 protected:
  void SetUp() override { prof = p.P.Ressource(Professeur, "P"); }
  uint32_t Fixe(int32_t AJour, int32_t AHoraire, int32_t ADuree, const S& ASemaines = S::Intervalle(1, 10)) {
    const uint32_t c = p.P.Cours(Pose, AJour * 22 + AHoraire, ADuree, ASemaines);
    p.P.Affecter(c, prof);
    return c;
  }
  uint32_t AEvaluer(int32_t ADuree) {
    const uint32_t c = p.P.Cours(APoser, 200, ADuree, S::Intervalle(1, 10));
    p.P.Affecter(c, prof);
    return c;
  }
  template <class C>
  static C& Contrainte(TEvaluation& AEval) {
    return static_cast<C&>(*AEval.ContraintesAppliquees().at(0));
  }

  uint32_t prof = 0;
  const std::vector<TClasse> djt{TMetaContrainteDJT::ClasseStatique()};
  const std::vector<TClasse> annuelle{TMetaContrainteMaxPresenceAnnuelle::ClasseStatique()};
};

TEST_F(ContraintesJoursTest, CinqJoursPleinsSeulUnSixiemeEstSignale) {
  ChangerRessource(prof, [](TypeRessource& r) { r.JoursParSemaineMaximum = 5; });
  const uint32_t cours = AEvaluer(2);
  for (int32_t j = 0; j < 5; ++j) Fixe(j, 3, 2);
  auto eval = Evaluer(djt, cours, 6);
  for (int32_t j = 0; j < 5; ++j) EXPECT_TRUE(Semaines(*eval, CoordGrille(j, 8), _DMaxJoursTravailles).EstVide()) << j;
  EXPECT_EQ(Semaines(*eval, CoordGrille(5, 8), _DMaxJoursTravailles), S::Intervalle(1, 10));
  // No maximum: no constraint.
  ChangerRessource(prof, [](TypeRessource& r) { r.JoursParSemaineMaximum = 0; });
  EXPECT_TRUE(Evaluer(djt, cours, 6)->ContraintesAppliquees().empty());
}

TEST_F(ContraintesJoursTest, MasquesDesDemiJournees) {
  TParametresDemiPension& dp = *p.Base->ParametresDemiPension;
  dp.SetActivation(true);
  dp.SetDebut(8);
  dp.SetFin(12);
  dp.SetGenresRessources(GenreEnEnsemble(ProfesseurEx));
  dp.SetPlaceDemiJournee(12);
  ChangerRessource(prof, [](TypeRessource& r) { r.DemiJoursParSemaineMaximum = 1; });
  const uint32_t cours = AEvaluer(2);
  Fixe(0, 9, 2);  // Monday, inside the lunch break
  auto eval = Evaluer(djt, cours);
  const auto& c = Contrainte<TContrainteDJT>(*eval);
  struct {
    int32_t Horaire, Duree, Masque, Jours, DemiJours;
  } const cas[] = {
      {9, 2, 4, 1, 1},   // inside the lunch break: one day, one half-day
      {8, 4, 4, 1, 1},   // the whole break
      {6, 2, 6, 1, 1},   // morning
      {7, 2, 6, 1, 1},   // morning into the break
      {11, 2, 5, 1, 1},  // the break into the afternoon
      {12, 3, 5, 1, 1},  // afternoon
      {7, 6, 7, 1, 2},   // across the break
  };
  for (const auto& k : cas) {
    int32_t jours, demiJours;
    EXPECT_EQ(c.Masque(0, k.Horaire, k.Duree), k.Masque) << k.Horaire;
    EXPECT_EQ(c.Masque(2, k.Horaire, k.Duree), k.Masque << 6) << k.Horaire;
    TContrainteDJT::Compter(c.Masque(2, k.Horaire, k.Duree), 5, jours, demiJours);
    EXPECT_EQ(jours, k.Jours) << k.Horaire;
    EXPECT_EQ(demiJours, k.DemiJours) << k.Horaire;
  }
  // One half-day worked: a course on another morning is a second one; inside Monday's break, or on Monday
  // morning (which then holds the break's course), it adds none.
  EXPECT_EQ(Semaines(*eval, CoordGrille(1, 2), _DMaxDemiJoursTravailles), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(0, 8), _DMaxDemiJoursTravailles).EstVide());
  EXPECT_TRUE(Semaines(*eval, CoordGrille(0, 2), _DMaxDemiJoursTravailles).EstVide());
  EXPECT_TRUE(Semaines(*eval, CoordGrille(0, 11), _DMaxDemiJoursTravailles).EstVide());
  // Without the half-board the day splits at the half-day place: a course starting there is an afternoon only.
  dp.SetActivation(false);
  auto sansDP = Evaluer(djt, cours);
  const auto& c2 = Contrainte<TContrainteDJT>(*sansDP);
  EXPECT_EQ(c2.DebutMidi(), 12);
  EXPECT_EQ(c2.ApresFinMidi(), 12);
  EXPECT_EQ(c2.Masque(0, 12, 2), 5);
  EXPECT_EQ(c2.Masque(0, 10, 2), 6);
  EXPECT_EQ(c2.Masque(0, 11, 2), 7);
  // Alone in its week the course still counts: across the half-day it is two half-days, over a maximum of one.
  const uint32_t q = p.P.Ressource(Professeur, "Q");
  ChangerRessource(q, [](TypeRessource& r) { r.DemiJoursParSemaineMaximum = 1; });
  const uint32_t seul = p.P.Cours(APoser, 200, 2, S::Intervalle(1, 10));
  p.P.Affecter(seul, q);
  auto seulEval = Evaluer(djt, seul);
  EXPECT_EQ(Semaines(*seulEval, CoordGrille(3, 11), _DMaxDemiJoursTravailles), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*seulEval, CoordGrille(3, 12), _DMaxDemiJoursTravailles).EstVide());
}

// The bounds hold the first slot of lunch (or of the afternoon) and the first slot after lunch: a lesson touches the
// morning only when it starts before the first, so one starting on it is not a morning lesson.
TEST_F(ContraintesJoursTest, BornesDesDemiJournees) {
  TParametresDemiPension& dp = *p.Base->ParametresDemiPension;
  dp.SetGenresRessources(GenreEnEnsemble(ProfesseurEx));
  ChangerRessource(prof, [](TypeRessource& r) { r.DemiJoursParSemaineMaximum = 1; });
  const uint32_t cours = AEvaluer(1);
  struct {
    bool DemiPension;
    uint32_t Debut, Fin;
    int32_t PlaceDemiJournee, Horaire, Duree, Masque, DemiJours;
  } const cas[] = {
      {true, 8, 12, 12, 7, 1, 6, 1},   // last morning slot
      {true, 8, 12, 12, 8, 1, 4, 1},   // first lunch slot: inside the break
      {true, 8, 12, 12, 11, 1, 4, 1},  // last lunch slot
      {true, 8, 12, 12, 12, 1, 5, 1},  // first afternoon slot
      {true, 8, 12, 12, 7, 2, 6, 1},   // from the last morning slot into the break
      {true, 8, 12, 12, 8, 5, 5, 1},   // from the first lunch slot into the afternoon
      {true, 8, 12, 12, 7, 6, 7, 2},   // from the last morning slot into the afternoon
      {true, 4, 6, 12, 4, 2, 4, 1},    // the whole break from its first slot
      {true, 4, 6, 12, 3, 4, 7, 2},    {false, 8, 12, 12, 11, 1, 6, 1},  // last morning slot before the half-day place
      {false, 8, 12, 12, 12, 1, 5, 1},                                   // on the half-day place: the afternoon only
      {false, 8, 12, 12, 11, 2, 7, 2},                                   // across the half-day place
      {false, 8, 12, 12, 0, 12, 6, 1},                                   // the whole morning
  };
  for (const auto& k : cas) {
    dp.SetActivation(k.DemiPension);
    dp.SetDebut(k.Debut);
    dp.SetFin(k.Fin);
    dp.SetPlaceDemiJournee(k.PlaceDemiJournee);
    auto eval = Evaluer(djt, cours);
    const auto& c = Contrainte<TContrainteDJT>(*eval);
    int32_t jours, demiJours;
    EXPECT_EQ(c.Masque(2, k.Horaire, k.Duree), k.Masque << 6) << k.DemiPension << " " << k.Horaire << "+" << k.Duree;
    TContrainteDJT::Compter(c.Masque(2, k.Horaire, k.Duree), 5, jours, demiJours);
    EXPECT_EQ(jours, 1) << k.Horaire;
    EXPECT_EQ(demiJours, k.DemiJours) << k.DemiPension << " " << k.Horaire << "+" << k.Duree;
  }
}

TEST_F(ContraintesJoursTest, AnneePleineSaufLesJoursDejaTravailles) {
  ChangerRessource(prof, [](TypeRessource& r) { r.JoursParAnMaximum = 5; });
  const uint32_t cours = AEvaluer(1);
  Fixe(0, 3, 1, S::Intervalle(1, 3));    // Monday of weeks 1 to 3
  Fixe(1, 3, 1, S::Intervalle(11, 12));  // Tuesday of weeks 11 and 12, outside the evaluated weeks
  auto eval = Evaluer(annuelle, cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  EXPECT_TRUE(eval->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
  EXPECT_EQ(Semaines(*eval, CoordGrille(0, 8), _DMaxJoursAnnuelsRessource), S::Intervalle(4, 10));
  EXPECT_EQ(Semaines(*eval, CoordGrille(2, 8), _DMaxJoursAnnuelsRessource), S::Intervalle(1, 10));
}

TEST_F(ContraintesJoursTest, LEvaluateurDeSemainesRefuseCeQuiDepasseLAnnee) {
  ChangerRessource(prof, [](TypeRessource& r) { r.JoursParAnMaximum = 5; });
  const uint32_t cours = AEvaluer(1);
  Fixe(0, 3, 1, S::Intervalle(1, 3));
  Fixe(1, 3, 1, S::Semaine(12));
  auto eval = Evaluer(annuelle, cours);
  // Four days worked: Monday keeps weeks 1 to 3 (no new day) and takes one more; Wednesday only one week.
  S impossibles;
  TypeCategoriesSymptomes categories;
  EXPECT_EQ(eval->MeilleurDomaine(CoordGrille(0, 8), S::Intervalle(1, 10), false, impossibles, categories),
            S::Intervalle(1, 4));
  EXPECT_TRUE(impossibles.EstVide());
  EXPECT_EQ(eval->MeilleurDomaine(CoordGrille(2, 8), S::Intervalle(1, 10), false, impossibles, categories),
            S::Semaine(1));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(2, 8), _DMaxJoursAnnuelsRessource).EstVide());

  // Every week refused at one place: the diagnosis of that place, and of no other, says so.
  auto& contrainte = Contrainte<TContrainteMaxPresenceAnnuelle>(*eval);
  EXPECT_FALSE(contrainte.PresenceAcceptable(CoordGrille(2, 8), false, S::Intervalle(5, 6)));
  EXPECT_TRUE(contrainte.PresenceAcceptable(CoordGrille(0, 8), false, S::Intervalle(1, 4)));
  std::unique_ptr<TEvaluateurDomaine> semaines = contrainte.GetEvaluateurDomaine();
  semaines->Initialiser(CoordGrille(2, 8), S::Intervalle(5, 6));
  EXPECT_EQ(semaines->AccepterSemaine(5, true, S::Semaine(6)), TypeAcceptationSemaine::cSemaineRefusee);
  semaines->CompleterDiagnosticToutRefuseCauseResidu(S::Intervalle(5, 8));
  EXPECT_EQ(Semaines(*eval, CoordGrille(2, 8), _DMaxJoursAnnuelsRessource), S::Semaine(5));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(3, 8), _DMaxJoursAnnuelsRessource).EstVide());
}

// The yearly count with the residue, prepared once, equals the sum over the days taken for every X: random days
// worked and own lessons (stray bits outside weeks 1-52 included), fewer own-lesson days than days, any X.
TEST(JoursAvecResiduTest, CommeLaSommeSurLesJours) {
  std::mt19937_64 alea(5050);
  for (int essai = 0; essai < 2000; ++essai) {
    const size_t N = 1 + alea() % 7;
    const auto domaine = [&] {
      // Sparse, dense or any weeks.
      const uint64_t v = alea();
      switch (alea() % 3) {
        case 0:
          return S::DepuisValeur(v & alea() & alea());
        case 1:
          return S::DepuisValeur(v | alea());
        default:
          return S::DepuisValeur(v);
      }
    };
    TypeDomainesParJour jours(N), soiMeme(essai % 5 == 0 ? N - 1 : N);
    for (S& d : jours) d = domaine();
    for (S& d : soiMeme) d = domaine();
    TJoursAvecResidu compte;
    compte.Preparer(jours, soiMeme);
    for (int x = 0; x < 8; ++x) {
      const S X = x == 0 ? S() : domaine();
      int32_t attendu = 0;
      for (size_t k = 0; k < N; ++k)
        attendu += (jours[k] + (k < soiMeme.size() ? soiMeme[k] - X : S())).NombreSemaines();
      ASSERT_EQ(compte.Compter(X), attendu) << "essai " << essai << " X " << X.ToString();
    }
  }
}

}  // namespace
}  // namespace korvo::tests
