// Site constraints: the travelling time around a fixed cousin on another site (the longest journey of a week kept),
// the most site changes a day, changes only across a pause, long journeys in days or weeks shifted onto working days
// with the days on which the two resources share no student left out, and when each constraint exists at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/ContraintesOccupation.h"
#include "planning/evaluation/ContraintesSite.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "serialisation/Valeurs/SupJourOuvre.h"

namespace korvo::tests {
namespace {

using D = TPlanningEvaluation;
using S = TypeDomaine;
using TL = TContrainteSiteTrajetLong;

constexpr int32_t CodeUneSemaine = -2147483647;

class ContraintesSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.Base->ParametresSite->SetGenreActivation(ToutMoment);
    A = Site("A");
    B = Site("B");
    C = Site("C");
  }
  uint32_t Site(const std::string& ANom) { return p.Base->XiSite->CreerArticle(TypeSite{0, ANom, 0, false}); }
  void Trajet(uint32_t ADe, uint32_t AVers, int32_t ADuree) {
    p.Base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, ADe, AVers, ADuree});
  }
  // A course of weeks 1..10 on its own site (0: none) for the resource.
  uint32_t Cours(TypeEtatCours AEtat, int32_t APlace, int32_t ADuree, uint32_t ASite, uint32_t ARessource,
                 const S& ASemaines = S::Intervalle(1, 10)) {
    const uint32_t cours = p.P.Cours(AEtat, APlace, ADuree, ASemaines);
    TypeCours c = *p.Base->XiCours->Contenu(cours);
    c.NumeroSite = ASite;
    p.Base->XiCours->Modifier(cours, c);
    p.P.Affecter(cours, ARessource);
    return cours;
  }
  uint32_t Salle(const std::string& ANom, uint32_t ASite) {
    const uint32_t salle = p.P.Ressource(korvo::Salle, ANom, 0, 1);
    TypeRessource r = *p.Base->XiRessource->Contenu(salle);
    r.NumeroSite = ASite;
    p.Base->XiRessource->Modifier(salle, r);
    return salle;
  }
  std::unique_ptr<TEvaluation> Evaluer(const std::vector<TClasse>& AGenerateurs, uint32_t ACours) {
    TEvaluateurCours evaluateur(AGenerateurs, false, false);
    const int32_t jours = p.Base->ParametresTemps->NombreJoursGrille();
    return evaluateur.CreerEvaluation(
        ACours, std::make_unique<TContexteMasterZK>(*p.Base, jours, 22, S::Intervalle(1, 10)), 0, S());
  }
  static std::unique_ptr<TDiagnosticPlace> Diagnostic(TEvaluation& AEval, const TypeCoordGrille& ACoord) {
    auto diag = AEval.CreerDiagnosticPlace();
    AEval.GetDiagnosticPlace(ACoord, *diag, false);
    return diag;
  }
  static bool Signale(TEvaluation& AEval, const TypeCoordGrille& ACoord, TypeSymptome ASymptome) {
    return Diagnostic(AEval, ACoord)->Symptomes().Contient(ASymptome);
  }
  // The start slots of day 1 at which the symptom is reported.
  static std::vector<int32_t> Departs(TEvaluation& AEval, TypeSymptome ASymptome, int32_t ADuree = 2) {
    std::vector<int32_t> r;
    for (int32_t h = 0; h + ADuree <= 22; ++h)
      if (Signale(AEval, CoordGrille(1, h), ASymptome)) r.push_back(h);
    return r;
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  uint32_t A = 0, B = 0, C = 0;
  const std::vector<TClasse> trajet{TMetaContrainteSiteTrajet::ClasseStatique()};
};

// Grid of 2 places per hour; the evaluated course of 2 slots on its site, a fixed cousin on another site at slots 10-11
// of Tuesday; a teacher and a pair of sites per case.
TEST_F(ContraintesSiteTest, DureeDeTrajetAutourDUnCousinFixe) {
  struct {
    int32_t Vers, Retour;  // minutes
    std::vector<int32_t> Departs;
  } const cas[] = {{30, 30, {8, 12}}, {45, 45, {7, 8, 12, 13}}, {30, 0, {8}}, {0, 0, {}}};
  int32_t n = 0;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Vers);
    const std::string suffixe = std::to_string(++n);
    const uint32_t s = Site("S" + suffixe), c = Site("C" + suffixe);
    if (k.Vers) Trajet(s, c, k.Vers);
    if (k.Retour) Trajet(c, s, k.Retour);
    const uint32_t prof = p.P.Ressource(Professeur, "P" + suffixe);
    const uint32_t cours = Cours(APoser, 110, 2, s, prof);
    Cours(Pose, 22 + 10, 2, c, prof);
    auto eval = Evaluer(trajet, cours);
    ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
    EXPECT_EQ(Departs(*eval, _DSitesDureeTrajet), k.Departs);
  }
}

TEST_F(ContraintesSiteTest, TrajetBloqueSurLesSemainesCommunesAvecLeCousinPourGenant) {
  Trajet(A, C, 30);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  const uint32_t cousin = Cours(Pose, 22 + 10, 2, C, prof, S::Intervalle(3, 5));
  auto eval = Evaluer(trajet, cours);
  auto diag = Diagnostic(*eval, CoordGrille(1, 8));
  ASSERT_EQ(diag->NombreElements(), 1);
  const TypeElementDiagnostic& e = diag->Element(0);
  EXPECT_EQ(e.Symptome, _DSitesDureeTrajet);
  EXPECT_EQ(e.Domaine, S::Intervalle(3, 5));
  ASSERT_NE(e.InfoGenants, nullptr);
  EXPECT_EQ(e.InfoGenants->Numero, cousin);
  EXPECT_EQ(static_cast<TRessourceEvalueeZK*>(e.Ressource)->FNumero, prof);
}

// The course on two sites through its rooms: per week the longest journey counts, whatever the order of the pairs.
TEST_F(ContraintesSiteTest, LePlusLongTrajetDeLaSemaineGagne) {
  Trajet(A, C, 45);  // 2 places
  Trajet(B, C, 15);  // 1 place, the later pair
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, 0, prof);
  p.P.Affecter(cours, Salle("SA", A));
  p.P.Affecter(cours, Salle("SB", B));
  Cours(Pose, 22 + 10, 2, C, prof);
  auto eval = Evaluer(trajet, cours);
  EXPECT_EQ(Departs(*eval, _DSitesDureeTrajet), (std::vector<int32_t>{7, 8}));
}

TEST_F(ContraintesSiteTest, SansSitesAucuneContrainte) {
  Trajet(A, C, 30);
  Trajet(C, A, 30);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  // A cousin without a site is never accepted.
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  const uint32_t sansSite = Cours(Pose, 22 + 10, 2, 0, prof);
  auto eval = Evaluer(trajet, cours);
  EXPECT_TRUE(Departs(*eval, _DSitesDureeTrajet).empty());
  auto& contrainte = static_cast<TContrainteSite&>(*eval->ContraintesAppliquees()[0]);
  const TCousinage* c = contrainte.Ressource()->GetCousinages(TypeDependanceCousinage::cFixe).Items().at(0);
  ASSERT_EQ(c->NumeroCousin, sansSite);
  EXPECT_FALSE(contrainte.AccepterCousinage(*c, TypeDependanceCousinage::cFixe));
  // The course without a site, or sites not managed: no site constraint at all.
  const std::vector<TClasse> toutes{
      TMetaContrainteSiteTrajet::ClasseStatique(), TMetaContrainteSiteTrajetLong::ClasseStatique(),
      TMetaContrainteSitePauses::ClasseStatique(), TMetaContrainteSiteNbChangements::ClasseStatique()};
  Trajet(A, B, CodeUneSemaine);
  p.Base->ParametresSite->SetGenreActivation(SurPauses);
  EXPECT_EQ(Evaluer(toutes, cours)->ContraintesAppliquees().size(), 4u);
  EXPECT_TRUE(Evaluer(toutes, Cours(APoser, 110, 2, 0, prof))->ContraintesAppliquees().empty());
  p.Base->ParametresSite->SetGenreActivation(Aucune);
  EXPECT_TRUE(Evaluer(toutes, cours)->ContraintesAppliquees().empty());
  EXPECT_TRUE(TContrainteSite::GetSitesConcernesCoursEvalue(eval->Contexte()).empty());
}

TEST_F(ContraintesSiteTest, CreateDeLaClasseAbstraiteLeve) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  auto eval = Evaluer({}, Cours(APoser, 110, 2, A, prof));
  try {
    (void)TMetaContrainteSite::_GenererContraintes(eval->Contexte(), &TContrainteSite::Create, GenresRessourcesSite,
                                                   false);
    FAIL() << "pas d'exception";
  } catch (const EAbstractError& e) {
    EXPECT_STREQ(e.what(), "Classe abstraite, les dérivées doivent appeler CreateInterne");
  }
  // Sites per week, -1 where two meet.
  TypeSiteParSemaine parSemaine;
  EXPECT_EQ(TContrainteSite::CalculerSiteParSemaine({{A, S::Intervalle(1, 3)}, {B, S::Intervalle(3, 4)}}, parSemaine),
            S::Intervalle(1, 4));
  EXPECT_EQ(parSemaine[0], static_cast<int32_t>(A));
  EXPECT_EQ(parSemaine[2], -1);
  EXPECT_EQ(parSemaine[3], static_cast<int32_t>(B));
  EXPECT_EQ(parSemaine[4], 0);
}

// A teacher allowed one change a day, fixed courses on A at slot 2 and on B at slot 14 of Tuesday.
TEST_F(ContraintesSiteTest, NombreDeChangementsDeSite) {
  p.Base->ParametresSite->SetMaxChangements(grsProfesseur, 1);
  p.Base->ParametresSite->SetMaxChangements(grsEleve, 22);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  Cours(Pose, 22 + 2, 2, A, prof);
  Cours(Pose, 22 + 14, 2, B, prof);
  auto eval = Evaluer({TMetaContrainteSiteNbChangements::ClasseStatique()}, cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  const auto& contrainte = static_cast<TContrainteSiteNbChangements&>(*eval->ContraintesAppliquees()[0]);
  EXPECT_EQ(contrainte.Seuil(), 1);
  EXPECT_EQ(contrainte.Occupation(CoordGrille(1, 8), 8)[0], static_cast<int32_t>(A));
  EXPECT_EQ(contrainte.Occupation(CoordGrille(1, 8), 14)[0], static_cast<int32_t>(B));
  EXPECT_EQ(contrainte.Occupation(CoordGrille(1, 13), 15)[0], 0);         // the course would overlap the cousin there
  EXPECT_FALSE(Signale(*eval, CoordGrille(1, 8), _DSitesNbTransitions));  // A, A, B
  EXPECT_TRUE(Signale(*eval, CoordGrille(1, 17), _DSitesNbTransitions));  // A, B, A
  EXPECT_EQ(Diagnostic(*eval, CoordGrille(1, 17))->Element(0).Domaine, S::Intervalle(1, 10));
  EXPECT_FALSE(Signale(*eval, CoordGrille(2, 17), _DSitesNbTransitions));
  // A maximum at or above the slots of a day generates nothing.
  p.Base->ParametresSite->SetMaxChangements(grsProfesseur, 22);
  EXPECT_TRUE(Evaluer({TMetaContrainteSiteNbChangements::ClasseStatique()}, cours)->ContraintesAppliquees().empty());
  // The students' maximum concerns classes only.
  p.Base->ParametresSite->SetMaxChangements(grsEleve, 3);
  const D::TClasse classe = p.Classe("K");
  const uint32_t coursClasse = Cours(APoser, 110, 2, A, classe.Classe);
  p.P.Affecter(coursClasse, prof);
  auto evalClasse = Evaluer({TMetaContrainteSiteNbChangements::ClasseStatique()}, coursClasse);
  ASSERT_EQ(evalClasse->ContraintesAppliquees().size(), 1u);
  EXPECT_EQ(static_cast<TContrainteSite&>(*evalClasse->ContraintesAppliquees()[0]).RessourceZK()->FNumero,
            classe.Classe);
  EXPECT_EQ(static_cast<TContrainteSiteNbChangements&>(*evalClasse->ContraintesAppliquees()[0]).Seuil(), 3);
}

// No change allowed; the course on two sites (its rooms on A and B) is -1 at its slot.
TEST_F(ContraintesSiteTest, PlusieursSitesCompteCommeUnSite) {
  p.Base->ParametresSite->SetMaxChangements(grsProfesseur, 0);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, 0, prof);
  p.P.Affecter(cours, Salle("SA", A));
  p.P.Affecter(cours, Salle("SB", B));
  // A cousin on both sites at slots 2-3 of Tuesday, one on A at slots 2-3 of Wednesday.
  const uint32_t deuxSites = Cours(Pose, 22 + 2, 2, 0, prof);
  p.P.Affecter(deuxSites, Salle("SA2", A));
  p.P.Affecter(deuxSites, Salle("SB2", B));
  Cours(Pose, 44 + 2, 2, A, prof);
  auto eval = Evaluer({TMetaContrainteSiteNbChangements::ClasseStatique()}, cours);
  EXPECT_FALSE(Signale(*eval, CoordGrille(1, 6), _DSitesNbTransitions));  // -1, -1, -1
  EXPECT_TRUE(Signale(*eval, CoordGrille(2, 6), _DSitesNbTransitions));   // A, A, -1
  EXPECT_EQ(
      static_cast<TContrainteSiteNbChangements&>(*eval->ContraintesAppliquees()[0]).Occupation(CoordGrille(1, 6), 2)[0],
      -1);
}

// The course on A starting at 8 (2 slots); a fixed cousin on B at slot 10 of Tuesday.
TEST_F(ContraintesSiteTest, ChangementsSeulementSurLesPauses) {
  p.Base->ParametresSite->SetGenreActivation(SurPauses);
  const std::vector<TClasse> pauses{TMetaContrainteSitePauses::ClasseStatique()};
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  Cours(Pose, 22 + 10, 2, B, prof);
  struct {
    int32_t Pause;
    bool Active, Signale;
  } const cas[] = {{10, true, false}, {12, true, true}, {10, false, true}, {9, true, true}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Pause);
    p.Base->ParametresSite->SetActivationPause(gpsPause2, k.Active);
    p.Base->ParametresSite->SetPositionPause(gpsPause2, k.Pause);
    auto eval = Evaluer(pauses, cours);
    EXPECT_EQ(Signale(*eval, CoordGrille(1, 8), _DSitesHeureTransition), k.Signale);
  }
  // A cousin on B at slots 2-3 of Wednesday and the course at 5: a pause at 4 or 5 lies between them.
  Cours(Pose, 44 + 2, 2, B, prof);
  struct {
    int32_t Pause;
    bool Signale;
  } const entre[] = {{3, true}, {4, false}, {5, false}, {6, true}};
  for (const auto& k : entre) {
    SCOPED_TRACE(k.Pause);
    p.Base->ParametresSite->SetActivationPause(gpsPause1, true);
    p.Base->ParametresSite->SetPositionPause(gpsPause1, 16);
    p.Base->ParametresSite->SetActivationPause(gpsPause2, true);
    p.Base->ParametresSite->SetPositionPause(gpsPause2, k.Pause);
    auto eval = Evaluer(pauses, cours);
    EXPECT_EQ(static_cast<TContrainteSitePauses&>(*eval->ContraintesAppliquees()[0]).Pauses(),
              (std::vector<int32_t>{16, k.Pause}));
    EXPECT_EQ(Signale(*eval, CoordGrille(2, 5), _DSitesHeureTransition), k.Signale);
  }
  // Not on pauses only: no constraint.
  p.Base->ParametresSite->SetGenreActivation(ToutMoment);
  EXPECT_TRUE(Evaluer(pauses, cours)->ContraintesAppliquees().empty());
}

// The course has a site in weeks 1-5 only (its room): the other weeks see no change of site.
TEST_F(ContraintesSiteTest, PausesSeulementLesSemainesOuLeCoursAUnSite) {
  p.Base->ParametresSite->SetGenreActivation(SurPauses);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, 0, prof);
  p.P.Affecter(cours, Salle("SA", A), S::Intervalle(1, 5));
  Cours(Pose, 22 + 10, 2, B, prof);
  auto eval = Evaluer({TMetaContrainteSitePauses::ClasseStatique()}, cours);
  auto diag = Diagnostic(*eval, CoordGrille(1, 8));
  ASSERT_EQ(diag->NombreElements(), 1);
  EXPECT_EQ(diag->Element(0).Symptome, _DSitesHeureTransition);
  EXPECT_EQ(diag->Element(0).Domaine, S::Intervalle(1, 5));
}

// The nearest cousin counts: one on the course's site between it and a farther one on another site.
TEST_F(ContraintesSiteTest, LeCousinLePlusProcheCompte) {
  p.Base->ParametresSite->SetGenreActivation(SurPauses);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  Cours(Pose, 22 + 11, 2, A, prof);
  Cours(Pose, 22 + 16, 2, B, prof);
  auto eval = Evaluer({TMetaContrainteSitePauses::ClasseStatique()}, cours);
  EXPECT_FALSE(Signale(*eval, CoordGrille(1, 8), _DSitesHeureTransition));
  EXPECT_TRUE(Signale(*eval, CoordGrille(1, 13), _DSitesHeureTransition));  // B at 16 right after
  const auto& pauses = static_cast<TContrainteSitePauses&>(*eval->ContraintesAppliquees()[0]);
  EXPECT_EQ(pauses.DistanceCousin(CoordGrille(1, 8), true, 1), 2);
  EXPECT_EQ(pauses.DistanceCousin(CoordGrille(1, 13), true, 1), -2);
  EXPECT_EQ(pauses.DistanceCousin(CoordGrille(1, 13), false, 1), 1);  // A at 11-12 right before
  EXPECT_EQ(pauses.DistanceCousin(CoordGrille(1, 5), false, 1), 0);
}

// Days shifted from the cousin's weekday onto working days, Monday to Friday (62) and Monday to Saturday (126).
TEST(DecalerJourOuvre, SurLesJoursOuvres) {
  struct {
    int32_t Jour;
    int64_t N;
    TL::TypeJourDecale LundiVendredi, LundiSamedi;
  } const cas[] = {
      {2, -2, {0, 0}, {0, 0}},    // back to Monday of the same week
      {2, 3, {0, 4}, {0, 5}},     // Saturday: Friday without it
      {0, -1, {0, 0}, {0, 0}},    // Sunday before: forward onto Monday
      {0, -2, {0, 0}, {-1, 5}},   // Saturday before
      {0, -3, {-1, 4}, {-1, 4}},  // Friday before
      {4, 1, {0, 4}, {0, 5}},     // Saturday after a Friday
      {4, 2, {0, 4}, {0, 5}},     // Sunday after a Friday
      {4, 3, {1, 0}, {1, 0}},     // Monday of the next week
      {2, -9, {-1, 0}, {-1, 0}},  // Monday of the week before
      {3, 10, {1, 4}, {1, 5}},    // Sunday of the next week
      {1, 0, {0, 1}, {0, 1}},     // the cousin's own day
  };
  TJoursOuvres lundiVendredi, lundiSamedi;
  lundiVendredi.SetValeur(62);
  lundiSamedi.SetValeur(126);
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.Jour) + " " + std::to_string(k.N));
    EXPECT_EQ(TL::DecalerJourOuvre(lundiVendredi, k.Jour, k.N), k.LundiVendredi);
    EXPECT_EQ(TL::DecalerJourOuvre(lundiSamedi, k.Jour, k.N), k.LundiSamedi);
  }
}

// A journey of one week each way: the whole week of a cousin on Wednesday of week 3 is forbidden, Monday first slot
// to Friday last slot, and only that week.
TEST_F(ContraintesSiteTest, TrajetLongDUneSemaine) {
  Trajet(A, C, CodeUneSemaine);
  Trajet(C, A, CodeUneSemaine);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  const uint32_t cousin = Cours(Pose, 44 + 10, 2, C, prof, S::Semaine(3));
  auto eval = Evaluer({TMetaContrainteSiteTrajetLong::ClasseStatique()}, cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  const auto& contrainte = static_cast<TContrainteSiteTrajetLong&>(*eval->ContraintesAppliquees()[0]);
  ASSERT_EQ(contrainte.NbInterdictions(), 1);
  const TL::TypeInterdiction& x = contrainte.Interdictions()[0];
  EXPECT_EQ((std::vector<int32_t>{x.Semaine, x.JourDebut, x.HoraireDebut, x.JourFin, x.HoraireFin}),
            (std::vector<int32_t>{3, 0, 0, 4, 20}));
  EXPECT_EQ(x.Cousinage->NumeroCousin, cousin);
  EXPECT_TRUE(x.JoursExclus.none());
  for (const TypeCoordGrille c : {CoordGrille(0, 0), CoordGrille(2, 15), CoordGrille(4, 20)}) {
    auto diag = Diagnostic(*eval, c);
    EXPECT_TRUE(diag->TousSymptomes(3).Contient(_DSitesDureeTrajet)) << c.Dump();
    EXPECT_FALSE(diag->TousSymptomes(2).Contient(_DSitesDureeTrajet)) << c.Dump();
    EXPECT_FALSE(diag->TousSymptomes(4).Contient(_DSitesDureeTrajet)) << c.Dump();
  }
  // The dependencies outside the evaluated weeks are asked for.
  EXPECT_TRUE(contrainte.Ressource()->DependancesCousinage().Contient(TypeDependanceCousinage::cHorsDomaine));
  EXPECT_TRUE(contrainte.Ressource()->DependancesCousinage().Contient(TypeDependanceCousinage::cHorsDomaineSelf));
}

// Days: three towards the cousin's site (the course before it) and two back, a cousin on Wednesday of week 1 at 10.
TEST_F(ContraintesSiteTest, TrajetLongEnJoursEtSemainesVoisines) {
  Trajet(A, C, -3);
  Trajet(C, A, -2);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  Cours(Pose, 44 + 10, 2, C, prof, S::Semaine(1));
  auto eval = Evaluer({TMetaContrainteSiteTrajetLong::ClasseStatique()}, cours);
  const auto& contrainte = static_cast<TContrainteSiteTrajetLong&>(*eval->ContraintesAppliquees()[0]);
  ASSERT_EQ(contrainte.NbInterdictions(), 1);
  const TL::TypeInterdiction& x = contrainte.Interdictions()[0];
  // From Monday (1 - 3 = -2 days) to Thursday (2 - 1 = 1 day).
  EXPECT_EQ((std::vector<int32_t>{x.Semaine, x.JourDebut, x.HoraireDebut, x.JourFin, x.HoraireFin}),
            (std::vector<int32_t>{1, 0, 0, 3, 20}));
  EXPECT_TRUE(Diagnostic(*eval, CoordGrille(3, 20))->TousSymptomes(1).Contient(_DSitesDureeTrajet));
  EXPECT_FALSE(Diagnostic(*eval, CoordGrille(4, 0))->TousSymptomes(1).Contient(_DSitesDureeTrajet));

  // A cousin on Monday of week 2 at slot 6 with four days towards it: from Friday of week 1 to Monday before it.
  const uint32_t s2 = Site("S2"), c2 = Site("C2");
  Trajet(s2, c2, -4);
  const uint32_t prof2 = p.P.Ressource(Professeur, "P2");
  const uint32_t cours2 = Cours(APoser, 110, 2, s2, prof2);
  Cours(Pose, 6, 2, c2, prof2, S::Semaine(2));
  auto eval2 = Evaluer({TMetaContrainteSiteTrajetLong::ClasseStatique()}, cours2);
  const auto& long2 = static_cast<TContrainteSiteTrajetLong&>(*eval2->ContraintesAppliquees()[0]);
  ASSERT_EQ(long2.NbInterdictions(), 2);
  const TL::TypeInterdiction& x1 = long2.Interdictions()[0];
  const TL::TypeInterdiction& x2 = long2.Interdictions()[1];
  EXPECT_EQ((std::vector<int32_t>{x1.Semaine, x1.JourDebut, x1.HoraireDebut, x1.JourFin, x1.HoraireFin}),
            (std::vector<int32_t>{1, 4, 0, 6, 20}));
  EXPECT_EQ((std::vector<int32_t>{x2.Semaine, x2.JourDebut, x2.HoraireDebut, x2.JourFin, x2.HoraireFin}),
            (std::vector<int32_t>{2, 0, 0, 0, 5}));
  EXPECT_TRUE(Diagnostic(*eval2, CoordGrille(4, 3))->TousSymptomes(1).Contient(_DSitesDureeTrajet));
  EXPECT_FALSE(Diagnostic(*eval2, CoordGrille(3, 20))->TousSymptomes(1).Contient(_DSitesDureeTrajet));
  EXPECT_FALSE(Diagnostic(*eval2, CoordGrille(0, 6))->TousSymptomes(2).Contient(_DSitesDureeTrajet));
}

// A cousin on Monday at slot 6 of weeks 2 and 3, four days towards its site: each of its weeks forbids Friday to
// Sunday of the week before and Monday up to slot 5, so a day's slot sees one element with the cousin's weeks there.
TEST_F(ContraintesSiteTest, TrajetLongUnElementParCousinAvecSesSemaines) {
  Trajet(A, C, -4);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = Cours(APoser, 110, 2, A, prof);
  const uint32_t cousin = Cours(Pose, 6, 2, C, prof, S::Intervalle(2, 3));
  auto eval = Evaluer({TMetaContrainteSiteTrajetLong::ClasseStatique()}, cours);
  ASSERT_EQ(static_cast<TL&>(*eval->ContraintesAppliquees()[0]).NbInterdictions(), 4);
  struct {
    TypeCoordGrille Coord;
    S Semaines;  // empty: no element
  } const cas[] = {
      {CoordGrille(0, 3), S::Intervalle(2, 3)}, {CoordGrille(0, 5), S::Intervalle(2, 3)},  {CoordGrille(0, 6), S()},
      {CoordGrille(4, 0), S::Intervalle(1, 2)}, {CoordGrille(4, 20), S::Intervalle(1, 2)}, {CoordGrille(3, 20), S()}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Coord.Dump());
    auto diag = Diagnostic(*eval, k.Coord);
    if (k.Semaines.EstVide()) {
      EXPECT_EQ(diag->NombreElements(), 0);
      continue;
    }
    ASSERT_EQ(diag->NombreElements(), 1);
    const TypeElementDiagnostic& e = diag->Element(0);
    EXPECT_EQ(e.Symptome, _DSitesDureeTrajet);
    EXPECT_EQ(e.Domaine, k.Semaines);
    ASSERT_NE(e.InfoGenants, nullptr);
    EXPECT_EQ(e.InfoGenants->Numero, cousin);
  }
}

// The evaluated course on A and B, weeks 1-12, evaluated over 1-10, two weeks' journey between the sites: placed,
// itself in week 11 keeps week 10 away (two weeks from A to B); not placed, it has no day and sets nothing.
TEST_F(ContraintesSiteTest, TrajetLongDuCoursLuiMemeHorsDesSemainesEvaluees) {
  Trajet(A, B, -2147483646);
  for (const auto& [etat, place, interdictions] : {std::tuple{Pose, 24, 1}, std::tuple{EnEchec, 110, 0}}) {
    SCOPED_TRACE(place);
    const uint32_t prof = p.P.Ressource(Professeur, "P" + std::to_string(place));
    const uint32_t cours = Cours(etat, place, 2, A, prof, S::Intervalle(1, 12));
    p.P.Affecter(cours, Salle("SB" + std::to_string(place), B));
    auto eval = Evaluer({TMetaContrainteSiteTrajetLong::ClasseStatique()}, cours);
    const auto& long_ = static_cast<TContrainteSiteTrajetLong&>(*eval->ContraintesAppliquees()[0]);
    EXPECT_EQ(long_.NbInterdictions(), interdictions);
    for (const TL::TypeInterdiction& x : long_.Interdictions()) EXPECT_EQ(x.Semaine, 10);
  }
}

// Two parts of different classes share a student who leaves the evaluated part on the last day before the grid's
// day 2; a cousin of the other part on Monday of week 5 at slot 2, on another site reached back on grid day 2. Grid
// days are the working days: without Wednesday, day 2 is Thursday and the student leaves on the Wednesday.
struct CasJoursSansEleves {
  const char* Nom;
  TypeEnsembleJoursZK JoursOuvres;
  int32_t JourSortie;  // 1 Monday
  int32_t DureeRetour;
};

class TrajetLongJoursSansEleves : public ContraintesSiteTest,
                                  public ::testing::WithParamInterface<CasJoursSansEleves> {};

TEST_P(TrajetLongJoursSansEleves, ExclusSelonLesJoursDeLaGrille) {
  const CasJoursSansEleves& k = GetParam();
  p.Base->ParametresTemps->SetJoursOuvres(k.JoursOuvres);
  TGestionnaireInvocateursMultiples appli;
  CreerObjetsBaseServie(nullptr, *p.Base, &appli);
  const D::TClasse a = p.Classe("A");
  const D::TClasse b = p.Classe("B");
  const uint32_t eleve = p.P.Eleve("E");
  p.P.Sejour(eleve, a.Partie1, {}, D::Date(5, k.JourSortie));
  p.P.Sejour(eleve, b.Partie1);
  Trajet(C, A, k.DureeRetour);
  const uint32_t evalue = Cours(APoser, p.Base->ParametresTemps->GetPlacesParSemaine(), 2, A, a.Partie1);
  const uint32_t cousin = Cours(Pose, 2, 2, C, b.Partie1, S::Semaine(5));
  const uint32_t relation = p.Base->XiRelationCours->ChercherParNumeroCours(cousin).at(0);
  auto eval = Evaluer({}, evalue);
  auto& contexte = static_cast<TContexteEvalCours&>(eval->Contexte());
  TRessourceEvalueeZK* partie = nullptr;
  for (TRessourceEvaluee* r : contexte.RessourcesEvaluees())
    if (static_cast<TRessourceEvalueeZK*>(r)->FNumero == a.Partie1) partie = static_cast<TRessourceEvalueeZK*>(r);
  ASSERT_NE(partie, nullptr);
  TCousinageZK* c = contexte.CreerCousinage(partie, contexte.GetRessourceZK(b.Partie1), relation, cousin, S::Semaine(5),
                                            *p.Base->XiCours->Contenu(cousin), TypeDependanceCousinage::cFixe);
  ASSERT_NE(c, nullptr);
  auto contrainte = TContrainteSiteTrajetLong::Create(&contexte, partie, {});
  auto& long_ = static_cast<TContrainteSiteTrajetLong&>(*contrainte);
  ASSERT_TRUE(long_.AccepterCousinage(*c, TypeDependanceCousinage::cFixe));
  long_.ContribuerCousinageFixe(*c);
  // A second cousin of the part on the same Monday at slot 8 asks the same days again.
  const uint32_t cousin2 = Cours(Pose, 8, 2, C, b.Partie1, S::Semaine(5));
  TCousinageZK* c2 = contexte.CreerCousinage(
      partie, contexte.GetRessourceZK(b.Partie1), p.Base->XiRelationCours->ChercherParNumeroCours(cousin2).at(0),
      cousin2, S::Semaine(5), *p.Base->XiCours->Contenu(cousin2), TypeDependanceCousinage::cFixe);
  ASSERT_NE(c2, nullptr);
  ASSERT_TRUE(long_.AccepterCousinage(*c2, TypeDependanceCousinage::cFixe));
  long_.ContribuerCousinageFixe(*c2);
  ASSERT_TRUE(long_.Finaliser());
  ASSERT_EQ(long_.NbInterdictions(), 2);
  const TL::TypeInterdiction& x = long_.Interdictions()[0];
  // Monday at the cousin's slot to grid day 2; the student is in both parts on grid days 0 and 1 only.
  EXPECT_EQ((std::vector<int32_t>{x.Semaine, x.JourDebut, x.HoraireDebut, x.JourFin, x.HoraireFin}),
            (std::vector<int32_t>{5, 0, 2, 2, 20}));
  EXPECT_FALSE(x.JoursExclus.test(0));
  EXPECT_FALSE(x.JoursExclus.test(1));
  EXPECT_TRUE(x.JoursExclus.test(2));
  EXPECT_EQ(long_.Interdictions()[1].HoraireDebut, 8);
  EXPECT_EQ(long_.Interdictions()[1].JoursExclus, x.JoursExclus);
  auto diag = eval->CreerDiagnosticPlace();
  for (const auto& [coord, attendu] : {std::pair{CoordGrille(0, 1), false}, std::pair{CoordGrille(0, 3), true},
                                       std::pair{CoordGrille(1, 5), true}, std::pair{CoordGrille(2, 5), false}}) {
    diag->Clear();
    long_.CalculerDiagnostic(coord, *diag);
    EXPECT_EQ(diag->TousSymptomes(5).Contient(_DSitesDureeTrajet), attendu) << coord.Dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Grilles, TrajetLongJoursSansEleves,
                         ::testing::Values(CasJoursSansEleves{"LundiVendredi", 62, 2, -3},
                                           CasJoursSansEleves{"SansMercredi", 54, 3, -4}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ContraintesSiteTest, ConstructionsDuCalculateur) {
  const std::vector<TClasse> completes = TEvaluateurCours::MetaContraintesCompletes();
  const std::vector<TClasse> urgence = TEvaluateurCours::MetaContraintesUrgence();
  const std::vector<TClasse> sites{
      TMetaContrainteSiteTrajet::ClasseStatique(), TMetaContrainteSiteTrajetLong::ClasseStatique(),
      TMetaContrainteSitePauses::ClasseStatique(), TMetaContrainteSiteNbChangements::ClasseStatique()};
  for (const auto* liste : {&completes, &urgence}) {
    const auto premier = std::find(liste->begin(), liste->end(), sites[0]);
    ASSERT_NE(premier, liste->end());
    EXPECT_TRUE(std::equal(sites.begin(), sites.end(), premier));
    EXPECT_LT(std::find(liste->begin(), liste->end(), TMetaContrainteJourFerie::ClasseStatique()), premier);
  }
}

}  // namespace
}  // namespace korvo::tests
