// The value-only constraints: parts drawn to the places of their siblings' courses of the same duration, and the
// quality of a teacher's day from his fixed courses; neither without place values.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/ContraintesValeur.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/placement/ValeurPlaceCours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class ContraintesValeurTest : public ::testing::Test {
 protected:
  std::unique_ptr<TEvaluation> Evaluer(TClasse AGenerateur, uint32_t ACours, bool AValeurs = true,
                                       TypeHoraire ADuree = 0) {
    auto master = std::make_unique<TContexteMasterZK>(*p.Base, 5, 22, S::Intervalle(1, 10));
    if (AValeurs) master->ActiverValeursPlaces(PonderationsCalculateurParDefaut);
    TEvaluateurCours evaluateur({AGenerateur}, false, false);
    return evaluateur.CreerEvaluation(ACours, std::move(master), ADuree, S());
  }
  static TypeIntegerParSemaine Ligne(TEvaluation& AEval, const TypeCoordGrille& ACoord, TypeGenreValPlace AGenre) {
    TValeurPlaceCours valeur;
    AEval.GetValeurPlace(ACoord, valeur, false);
    return valeur.Ligne(AGenre);
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
};

TEST_F(ContraintesValeurTest, PartiesAttireesParLesCoursDeMemeDuree) {
  const auto c = p.Classe("C");
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, c.Partie1);
  const uint32_t frere = p.P.Cours(Pose, 27, 2, S::Intervalle(1, 4));
  p.P.Affecter(frere, c.Partie2);
  const uint32_t court = p.P.Cours(Pose, 50, 1, S::Intervalle(1, 10));
  p.P.Affecter(court, c.Partie2);
  auto eval = Evaluer(TMetaContrainteSuperposerTD::ClasseStatique(), cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  const TypeIntegerParSemaine attire = Ligne(*eval, CoordGrille(1, 5), GVP_NbTDMemeDuree);
  EXPECT_EQ(attire[0], 1);
  EXPECT_EQ(attire[3], 1);
  EXPECT_EQ(attire[4], 0);
  EXPECT_EQ(Ligne(*eval, CoordGrille(2, 6), GVP_NbTDMemeDuree)[0], 0);
  // Evaluated over 3 slots, no sibling course has that duration; without place values nothing is generated.
  EXPECT_TRUE(Evaluer(TMetaContrainteSuperposerTD::ClasseStatique(), cours, true, 3)->ContraintesAppliquees().empty());
  EXPECT_TRUE(Evaluer(TMetaContrainteSuperposerTD::ClasseStatique(), cours, false)->ContraintesAppliquees().empty());
}

TEST_F(ContraintesValeurTest, QualiteDeLaJourneeDuProfesseur) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof);
  for (int32_t place : {2, 6}) p.P.Affecter(p.P.Cours(Pose, place, 1, S::Intervalle(1, 3)), prof);
  auto eval = Evaluer(TMetaContrainteValeurPlace::ClasseStatique(), cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  const auto& contrainte = static_cast<const TContrainteValeurPlace&>(*eval->ContraintesAppliquees()[0]);
  EXPECT_TRUE(contrainte.EvalRess().Place(4).CousinAvant.Contient(1));
  // Between the two courses in weeks 1 to 3: the hole filled.
  const TypeIntegerParSemaine valeurs = Ligne(*eval, CoordGrille(0, 4), GVP_AncienneValeurEvalRess);
  const int32_t trou = -PonderationsCalculateurParDefaut[TypeGenrePonderationCalculateur::TrouProf] * 100;
  EXPECT_EQ(valeurs[0], trou);
  EXPECT_EQ(valeurs[2], trou);
  EXPECT_NE(valeurs[3], trou);
  EXPECT_TRUE(Evaluer(TMetaContrainteValeurPlace::ClasseStatique(), cours, false)->ContraintesAppliquees().empty());
}

}  // namespace
}  // namespace korvo::tests
