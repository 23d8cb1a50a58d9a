// The course evaluator: its constructions, the course context it creates, and the cousinages it builds from the
// course relations (placed cousins at each of their places, the course itself, children of an evaluated parent).
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using TD_ = TypeDependanceCousinage;
// (cousin course, its coordinate, its weeks)
using Cousin = std::tuple<uint32_t, TypeCoordGrille, S>;

class EvaluateurCoursTest : public ::testing::Test {
 protected:
  std::unique_ptr<TEvaluation> Evaluer(TEvaluateurCours& AEvaluateur, uint32_t ACours,
                                       std::unique_ptr<TContexteMasterZK> AMaster, TypeHoraire ADuree = 0,
                                       const S& ASelfGenantFixe = S()) {
    return AEvaluateur.CreerEvaluation(ACours, std::move(AMaster), ADuree, ASelfGenantFixe);
  }
  std::unique_ptr<TContexteMasterZK> Master(const S& ADomaine = S::Intervalle(1, 10)) {
    return std::make_unique<TContexteMasterZK>(*p.Base, 5, 22, ADomaine);
  }
  // The cousinages of one dependency on the evaluated resource ARessource.
  static std::vector<Cousin> Cousins(TEvaluation& AEval, uint32_t ARessource, TD_ ADependance) {
    std::vector<Cousin> cousins;
    for (TRessourceEvaluee* r : AEval.Contexte().RessourcesEvaluees())
      if (static_cast<TRessourceEvalueeZK*>(r)->FNumero == ARessource)
        for (TCousinage* c : r->GetCousinages(ADependance).Items())
          cousins.emplace_back(c->NumeroCousin, c->CoordCousin, c->DomaineCousinageTousJours);
    return cousins;
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  TEvaluateurCours evaluateur{{}, false, false};
};

TEST_F(EvaluateurCoursTest, CousinPlaceADeuxPlacesEtCoursLuiMeme) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t autre = p.P.Cours(Pose, 27, 2, S::Intervalle(1, 8));
  p.P.Affecter(autre, prof);
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof);
  auto master = Master();
  master->Placer(autre, 40, S::Semaine(3));
  auto eval = Evaluer(evaluateur, cours, std::move(master));
  EXPECT_EQ(dynamic_cast<TEvaluationCours*>(eval.get())->PourPlacementManuel(), false);
  // Two places over disjoint weeks: two fixed cousinages.
  EXPECT_EQ(Cousins(*eval, prof, TD_::cFixe),
            (std::vector<Cousin>{{autre, CoordGrille(1, 18), S::Semaine(3)},
                                 {autre, CoordGrille(1, 5), S::Intervalle(1, 2) + S::Intervalle(4, 8)}}));
  // The course itself, not placed: synchronous over its weeks, nothing fixed or outside.
  EXPECT_EQ(Cousins(*eval, prof, TD_::cSynchroneSelf),
            (std::vector<Cousin>{{cours, CoordHorsGrille(), S::Intervalle(1, 10)}}));
  EXPECT_TRUE(Cousins(*eval, prof, TD_::cHorsDomaineSelf).empty());
  // Its own duration unless one is given.
  EXPECT_EQ(eval->Contexte().DureeEvaluee(), 2);
  EXPECT_EQ(Evaluer(evaluateur, cours, Master(), 3)->Contexte().DureeEvaluee(), 3);
}

TEST_F(EvaluateurCoursTest, CoursPlaceSeulSurSesSemainesFixees) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = p.P.Cours(Pose, 27, 2, S::Intervalle(1, 8));
  p.P.Affecter(cours, prof);
  auto eval = Evaluer(evaluateur, cours, Master(S::Intervalle(1, 6)), 0, S::Intervalle(2, 3));
  EXPECT_EQ(Cousins(*eval, prof, TD_::cFixe), (std::vector<Cousin>{{cours, CoordGrille(1, 5), S::Intervalle(2, 3)}}));
  EXPECT_EQ(Cousins(*eval, prof, TD_::cSynchroneSelf),
            (std::vector<Cousin>{{cours, CoordGrille(1, 5), S::Intervalle(1, 6)}}));
}

TEST_F(EvaluateurCoursTest, FilsDuPereEvalueSeulementVerrouillesEtProteges) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t pere = p.P.Cours(APoser, 110, 1, S::Intervalle(1, 10), CoursPere);
  const uint32_t impose = p.P.Cours(Impose, 5, 1, S::Intervalle(1, 4), CoursFils);
  const uint32_t pose = p.P.Cours(Pose, 30, 1, S::Intervalle(5, 8), CoursFils);
  const uint32_t toujours = p.P.Cours(TjsPose, 40, 1, S::Intervalle(9, 10), CoursFils);
  const uint32_t autrePere = p.P.Cours(Pose, 50, 1, S::Intervalle(1, 10), CoursPere);
  p.P.Parente(pere, impose);
  p.P.Parente(pere, pose);
  p.P.Parente(pere, toujours);
  for (uint32_t c : {pere, impose, pose, toujours, autrePere}) p.P.Affecter(c, prof);
  struct {
    bool Proteger;
    std::vector<Cousin> Attendus;
  } const cas[] = {
      {false, {}},
      {true, {{impose, CoordGrille(0, 5), S::Intervalle(1, 4)}, {toujours, CoordGrille(1, 18), S::Intervalle(9, 10)}}}};
  for (const auto& c : cas) {
    TEvaluateurCours e({}, false, c.Proteger);
    auto eval = Evaluer(e, pere, Master());
    EXPECT_EQ(Cousins(*eval, prof, TD_::cFixe), c.Attendus) << c.Proteger;
  }
}

TEST_F(EvaluateurCoursTest, PointsDEntree) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof);
  const TypeOptionsContrainteZK avecValeurs = 1u << static_cast<uint8_t>(TypeOptionContrainteZK::oeAvecValeursPlaces);
  // The whole week of the base: 5 days of 22 places, starts up to slot 20 for two slots.
  auto eval = CreerEvaluationMaster(*p.Base, cours, S::Intervalle(1, 10), avecValeurs, PonderationsCalculateurParDefaut,
                                    true, false);
  EXPECT_EQ(eval->Contexte().GrilleEval(), TypeGrille::Rectangle({0, 0}, {4, 20}));
  EXPECT_TRUE(eval->Contexte().ContexteMaster()->EvaluerValeursPlaces());
  EXPECT_TRUE(static_cast<TEvaluationCours&>(*eval).PourPlacementManuel());
  auto unique = CreerEvaluationPlaceUnique(*p.Base, cours, S::Intervalle(1, 10), 27, false, false);
  EXPECT_EQ(unique->Contexte().GrilleEval(), TypeGrille::Rectangle({1, 5}, {1, 5}));
  EXPECT_FALSE(unique->Contexte().ContexteMaster()->EvaluerValeursPlaces());
  const std::vector<TClasse> seules{TEvaluateurCours::MetaContraintesSuperposition()};
  auto simple = CreerEvaluationSimple(*p.Base, cours, S::Intervalle(1, 10), true, true, &seules,
                                      TypeGrille::Rectangle({2, 0}, {2, 21}));
  EXPECT_EQ(simple->Contexte().GrilleEval(), TypeGrille::Rectangle({2, 0}, {2, 20}));
  EXPECT_FALSE(static_cast<TEvaluationCours&>(*simple).PourPlacementManuel());
}

TEST_F(EvaluateurCoursTest, ConstructionsEtErreurs) {
  for (TClasse exclue : TEvaluateurCours::MetaContraintesCompletes()) {
    auto e = TEvaluateurCours::CreateComplet({exclue}, false, false);
    std::vector<TClasse> attendues = TEvaluateurCours::MetaContraintesCompletes();
    attendues.erase(std::find(attendues.begin(), attendues.end(), exclue));
    EXPECT_EQ(e->MetaContraintes(), attendues);
  }
  // A class that is not in the list changes nothing.
  EXPECT_EQ(TEvaluateurCours::CreateComplet({TEvaluateurCours::ClasseStatique()}, true, true)->MetaContraintes(),
            TEvaluateurCours::MetaContraintesCompletes());
  EXPECT_EQ(TEvaluateurCours::CreateUrgence(false, false)->MetaContraintes(),
            TEvaluateurCours::MetaContraintesUrgence());
  EXPECT_EQ(TEvaluateurCours::CreateSuperposition(false, false)->MetaContraintes(),
            TEvaluateurCours::MetaContraintesSuperposition());
  EXPECT_THROW(Evaluer(evaluateur, 9999, Master()), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace korvo::tests
