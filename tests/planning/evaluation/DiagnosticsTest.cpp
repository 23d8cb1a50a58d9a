// The diagnoses of a course by place and week set: the classes of the causes, the cumuls with and without rooms,
// the pairs (resource, relation) and the week-set questions.
#include <gtest/gtest.h>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class DiagnosticsTest : public ::testing::Test {
 protected:
  DiagnosticsTest() { d.Initialiser(false); }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  const uint32_t places = static_cast<uint32_t>(p.Base->ParametresTemps->GetPlacesParSemaine());
  TDiagnostics d{*p.Base, places};
};

enum Classe { Aucune, Toleree, Feriee, Bloquante };

TEST(Diagnostic, ClasseDeChaqueCause) {
  // The class of each cause, in ordinal order.
  const Classe attendues[NombreDiagnostics] = {
      Aucune,    Bloquante, Bloquante, Bloquante, Bloquante, Bloquante, Bloquante, Toleree, Bloquante, Aucune,
      Aucune,    Toleree,   Toleree,   Toleree,   Bloquante, Feriee,    Toleree,   Toleree, Bloquante, Bloquante,
      Bloquante, Bloquante, Bloquante, Bloquante, Toleree,   Toleree,   Toleree,   Toleree};
  for (int32_t c = 0; c < NombreDiagnostics; ++c) {
    SCOPED_TRACE(c);
    TDiagnostic diag(10);
    diag.Ajouter(3, S::Intervalle(2, 3), static_cast<TypeDiagnostic>(c));
    const Classe a = attendues[c];
    EXPECT_EQ(diag.DomaineTolere(3), a == Toleree ? S::Intervalle(2, 3) : S());
    EXPECT_EQ(diag.DomaineFerie(3), a == Feriee ? S::Intervalle(2, 3) : S());
    EXPECT_EQ(diag.DomaineBloquant(3), a == Bloquante ? S::Intervalle(2, 3) : S());
    EXPECT_EQ(diag.DomaineProbleme(3), a == Aucune ? S() : S::Intervalle(2, 3));
    // The cause's own entry, but for DAucune, which is ignored.
    EXPECT_EQ(diag.DomaineCause(3, static_cast<TypeDiagnostic>(c)), c == DAucune ? S() : S::Intervalle(2, 3));
    EXPECT_TRUE(diag.DomaineProbleme(2).EstVide());
    EXPECT_EQ(DiagnosticDeSymptome(static_cast<TypeSymptome>(c)), static_cast<TypeDiagnostic>(c));
  }
  EXPECT_EQ(DiagnosticDeSymptome(static_cast<TypeSymptome>(28)), DAucune);
}

TEST(Diagnostic, RequetesParCauseFusionEtPlacesHorsDesLignes) {
  TDiagnostic diag(4);
  diag.Ajouter(1, S::Intervalle(1, 4), DOccupe);
  diag.Ajouter(1, S::Intervalle(6, 7), DVoeuCours);
  diag.Ajouter(1, S::Semaine(9), DIndispoCours);
  diag.Ajouter(4, S::Semaine(1), DOccupe);  // outside the rows: ignored
  EXPECT_EQ(diag.DomaineParDiagnostics(1, {DOccupe, DVoeuCours}, S::Intervalle(3, 6)),
            S::Intervalle(3, 6) - S::Semaine(5));
  EXPECT_EQ(diag.DiagnosticsParDomaine(1, S::Intervalle(4, 7)), TypeDiagnostics({DOccupe, DVoeuCours}));
  EXPECT_EQ(diag.DiagnosticsParDomaine(1, S::Semaine(5)), TypeDiagnostics());
  EXPECT_TRUE(diag.DomaineProbleme(4).EstVide());
  TTableauDomaine table(3);
  table.SetDomaine(1, S::Semaine(20));
  diag.Fusionner(table);
  EXPECT_EQ(table.GetDomaine(1), S::Intervalle(1, 4) + S::Semaine(9) + S::Semaine(20));  // wishes not merged
  EXPECT_TRUE(table.GetDomaine(0).EstVide());
}

TEST_F(DiagnosticsTest, UneSalleCompteParmiLesRessourcesMaisPasSansSalle) {
  const uint32_t salle = p.P.Ressource(Salle, "S1");
  const uint32_t prof = p.P.Ressource(Professeur, "P1");
  // The room blocks every place of weeks 1 to 4, the teacher every place of weeks 1 and 2.
  for (int32_t place = 0; place < static_cast<int32_t>(places); ++place) {
    d.Ajouter(place, S::Intervalle(1, 4), DOccupe, DiagnoPourRessource, salle, 7);
    d.Ajouter(place, S::Intervalle(1, 2), DIndispoRessource, DiagnoPourRessource, prof, 8);
  }
  EXPECT_EQ(d.CumulRessources().DomaineBloquant(0), S::Intervalle(1, 4));
  EXPECT_EQ(d.CumulRessourcesSansSalle().DomaineBloquant(0), S::Intervalle(1, 2));
  EXPECT_EQ(d.DomaineBloquantCours(0, DToutDomaine), S::Intervalle(1, 4));
  EXPECT_EQ(d.DomaineUnePlaceLibre(S::Intervalle(1, 6), DToutDomaine), S::Intervalle(3, 6));
  EXPECT_EQ(d.DomaineBloquant(5, salle, 7, DToutDomaine), S::Intervalle(1, 4));
  EXPECT_EQ(d.DiagnosticsRessourceParDomaine(5, prof, 8, S::Semaine(2)), TypeDiagnostics({DIndispoRessource}));
  // A course holiday on every place of week 3 takes it too.
  for (int32_t place = 0; place < static_cast<int32_t>(places); ++place)
    d.Ajouter(place, S::Semaine(3), DJourFerie, DiagnoPourCours, 0, 0);
  EXPECT_EQ(d.DomaineUnePlaceLibre(S::Intervalle(1, 6), DToutDomaine), S::Intervalle(4, 6));
  d.SetDomaines(S::Intervalle(5, 10), S::Intervalle(1, 10));
  EXPECT_EQ(d.DomaineUnePlaceLibre(S::Intervalle(1, 6), DDomaineCours), S::Intervalle(5, 6));
}

TEST_F(DiagnosticsTest, UnNumeroQuiNestPasUneRessourceNAjouteRien) {
  d.Ajouter(2, S::Intervalle(1, 3), DOccupe, DiagnoPourRessource, 9999, 1);
  d.Ajouter(2, S(), DOccupe, DiagnoPourCours, 0, 0);  // no week
  EXPECT_TRUE(d.CumulTous().DomaineProbleme(2).EstVide());
  EXPECT_TRUE(d.CumulRessources().DomaineProbleme(2).EstVide());
  EXPECT_TRUE(d.ElementsRessources().empty());
}

TEST_F(DiagnosticsTest, UnePaireSansCauseRepondVide) {
  const uint32_t prof = p.P.Ressource(Professeur, "P1");
  d.Ajouter(2, S::Intervalle(1, 3), DMaxHeureJourRessource, DiagnoPourRessource, prof, 4);
  EXPECT_EQ(d.DomaineTolere(2, prof, 4, DToutDomaine), S::Intervalle(1, 3));
  EXPECT_TRUE(d.DomaineTolere(2, prof, 5, DToutDomaine).EstVide());
  EXPECT_TRUE(d.DomaineProbleme(2, prof, 5, DToutDomaine).EstVide());
  EXPECT_TRUE(d.DomaineParDiagnosticsRessource(2, prof, 5, {DMaxHeureJourRessource}, S::Intervalle(1, 52)).EstVide());
  EXPECT_EQ(d.ElementsRessources().size(), 1u);  // the queries created nothing
  // The course's own queries do not see it, the cumuls do.
  EXPECT_TRUE(d.DomaineTolereCoursSeul(2, DToutDomaine).EstVide());
  EXPECT_EQ(d.DomaineTolereCours(2, DToutDomaine), S::Intervalle(1, 3));
  EXPECT_TRUE(d.DomaineProblemeCours(2, DToutDomaine).EstVide());
  EXPECT_EQ(d.DiagnosticsCumulSurDomainePlaceParDomaine(2, S::Semaine(1)), TypeDiagnostics({DMaxHeureJourRessource}));
  EXPECT_EQ(d.DomaineParDiagnosticsCumulRessources(2, {DMaxHeureJourRessource}, S::Semaine(2)), S::Semaine(2));
}

TEST_F(DiagnosticsTest, UnCoursPereGardeUnDiagnosticParRessource) {
  const uint32_t prof = p.P.Ressource(Professeur, "P1");
  d.Initialiser(true);
  d.Ajouter(1, S::Semaine(1), DOccupe, DiagnoPourRessource, prof, 11);
  d.Ajouter(1, S::Semaine(2), DOccupe, DiagnoPourRessource, prof, 12);
  ASSERT_EQ(d.ElementsRessources().size(), 1u);
  EXPECT_EQ(d.ElementsRessources()[0].NumeroRelationCours, 0u);
  EXPECT_EQ(d.DomaineBloquant(1, prof, 13, DToutDomaine), S::Intervalle(1, 2));
  // Initialiser frees the pairs.
  d.Initialiser(false);
  EXPECT_TRUE(d.ElementsRessources().empty());
  EXPECT_TRUE(d.CumulTous().DomaineProbleme(1).EstVide());
}

TEST_F(DiagnosticsTest, NumerosNulsLusAuxCurseurs) {
  const uint32_t prof = p.P.Ressource(Professeur, "P1");
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const uint32_t relation = p.P.Affecter(cours, prof);
  ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(prof));
  ASSERT_TRUE(p.Base->XiRelationCours->Curseur()->Acceder(relation));
  d.Ajouter(0, S::Semaine(4), DOccupe, DiagnoPourRessource, 0, 0);
  EXPECT_EQ(d.DomaineBloquant(0, prof, relation, DToutDomaine), S::Semaine(4));
}

TEST_F(DiagnosticsTest, FiltresDeDomaine) {
  d.SetDomaines(S::Intervalle(3, 5), S::Intervalle(1, 8));
  const struct {
    TypeGenreDomaine Genre;
    S Attendu;
  } cas[] = {{DToutDomaine, S::Intervalle(2, 10)},
             {DHorsDomaineCours, S::Semaine(2) + S::Intervalle(6, 10)},
             {DDomaineCours, S::Intervalle(3, 5)},
             {DDomainePotentiel, S::Intervalle(2, 8)}};
  for (const auto& c : cas) EXPECT_EQ(d.FiltreDomaine(S::Intervalle(2, 10), c.Genre), c.Attendu) << int(c.Genre);
  d.Ajouter(0, S::Intervalle(1, 10), DOccupe, DiagnoPourCours, 0, 0);
  EXPECT_EQ(d.DomaineBloquantCours(0, DDomaineCours), S::Intervalle(3, 5));
  EXPECT_EQ(d.DomaineBloquantCours(0, S::Intervalle(9, 12)), S::Intervalle(9, 10));
  EXPECT_EQ(d.DomaineProblemeCours(0, DHorsDomaineCours), S::Intervalle(1, 2) + S::Intervalle(6, 10));
  EXPECT_EQ(d.DomaineParDiagnosticsCours(0, {DOccupe}, S::Semaine(7)), S::Semaine(7));
  EXPECT_EQ(d.DiagnosticsCoursParDomaine(0, S::Semaine(7)), TypeDiagnostics({DOccupe}));
}

}  // namespace
}  // namespace korvo::tests
