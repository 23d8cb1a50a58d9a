// Placing and evaluating a course: the evaluation's empty domain and best place, the placement of simple, locked,
// child and parent courses, obstructions taken off or not, splits, the parents' merged states, the trace and the
// nesting counter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "PersistanceEnEchecEssai.h"
#include "PlanningEvaluationEssai.h"
#include "ServicesCoursEssai.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class PlacementCoursTest : public ::testing::Test {
 protected:
  PlacementCoursTest() { services->Inscrire(); }
  ~PlacementCoursTest() override { services->Desinscrire(); }

  const TypeCours& C(uint32_t ACours) { return *p.Base->XiCours->Contenu(ACours); }
  // A course of the teacher with ANombreSemaines weeks to place.
  uint32_t Cours(TypeEtatCours AEtat, int32_t APlace, const S& ADomaine, int32_t ANombreSemaines,
                 TypeParenteCours AParente = CoursSimple, bool AMobile = false) {
    const uint32_t c = p.P.Cours(AEtat, APlace, 2, ADomaine, AParente);
    TypeCours cours = C(c);
    cours.NombreSemaines = ANombreSemaines;
    cours.CoursMobile = AMobile;
    if (AMobile && !EtatPlace(AEtat)) cours.DomaineCours = S();
    p.Base->XiCours->Modifier(c, cours);
    if (AParente != CoursPere) p.P.Affecter(c, prof);
    return c;
  }
  TypeResultatPose Poser(uint32_t ACours, TypeEtatCours AEtat, int32_t APlace, const S& ADomaine,
                         bool ADeposerGenants = false, bool AManuel = true, bool AProteger = false) {
    return PoserCours(ACours, AEtat, APlace, ADomaine, OptionsPoseExtraire, AProteger, DomaineAnneeComplete,
                      ADeposerGenants, AManuel);
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  TProprio<TServicesCoursEssai> services{korvo::Creer<TServicesCoursEssai>(*p.Base)};
  const uint32_t prof = p.P.Ressource(Professeur, "P");
};

TEST_F(PlacementCoursTest, DomaineEvalueVideSansEvaluation) {
  const uint32_t c = Cours(APoser, 110, S::Intervalle(1, 10), 10);
  std::unique_ptr<TEvaluationCours> evaluation;
  TypeResultatEvaluationCours r;
  r.Trouve = r.Complet = r.Deplace = true;
  EvaluerPlacementCours(*p.Base, c, S::Intervalle(20, 22), 0, nullptr, nullptr, evaluation, true, false, false, false,
                        S(), S(), PonderationsCalculateurParDefaut, r);
  EXPECT_EQ(evaluation, nullptr);
  EXPECT_EQ(r.NumeroCours, c);
  EXPECT_EQ(r.Place, 110);
  EXPECT_TRUE(r.MeilleurDomaine.EstVide());
  EXPECT_FALSE(r.Trouve || r.Complet || r.Deplace);
  EXPECT_THROW(EvaluerCours(*p.Base, 9999, S::Intervalle(1, 5), nullptr, nullptr, true, true, false, false, S(),
                            PonderationsCalculateurParDefaut, r),
               EExceptionArticleInexistant);
}

TEST_F(PlacementCoursTest, MeilleurePlaceValeursEtDiagnostics) {
  const uint32_t c = Cours(APoser, 110, S::Intervalle(1, 10), 10);
  Cours(Pose, 0, S::Intervalle(1, 10), 10);  // Monday slots 0 and 1
  TValPlaces v(110);
  TDiagnostics d(*p.Base, 110);
  TypeResultatEvaluationCours r;
  EvaluerCours(*p.Base, c, DomaineAnneeComplete, &v, &d, true, true, false, false, S(),
               PonderationsCalculateurParDefaut, r);
  EXPECT_TRUE(r.Trouve);
  EXPECT_TRUE(r.Complet);
  EXPECT_TRUE(r.Deplace);
  EXPECT_EQ(r.MeilleurDomaine, S::Intervalle(1, 10));
  EXPECT_FALSE(v.PlacePossible(0));
  EXPECT_FALSE(v.PlacePossible(1));
  EXPECT_TRUE(v.PlacePossible(r.Place));
  EXPECT_GE(r.Place, 2);
  EXPECT_EQ(v.DomaineImpossible(1), S::Intervalle(1, 10));
  EXPECT_FALSE(v.PlacePossible(21));                                       // the lesson would overrun the day
  EXPECT_EQ(d.DomaineBloquant(0, prof, 0, DToutDomaine).EstVide(), true);  // relation 0 is the cursor's, none here
  EXPECT_EQ(d.DomaineBloquantCours(1, DToutDomaine), S::Intervalle(1, 10));
  EXPECT_EQ(d.DomaineCours(), S::Intervalle(1, 10));
  // Without the best-place search the result is left as given.
  TypeResultatEvaluationCours inchange;
  inchange.Place = 77;
  EvaluerCours(*p.Base, c, DomaineAnneeComplete, &v, &d, false, true, false, false, S(),
               PonderationsCalculateurParDefaut, inchange);
  EXPECT_EQ(inchange.Place, 77);
  EXPECT_EQ(v.DomaineImpossible(1), S::Intervalle(1, 10));
}

TEST_F(PlacementCoursTest, NombreSeancesAPlacer) {
  const uint32_t pose = Cours(Pose, 4, S::Intervalle(1, 6), 6);
  S w = S::Intervalle(1, 4);
  EXPECT_EQ(NombreSeancesAPlacer(*p.Base, pose, w, false), 4);
  const uint32_t pere = Cours(APoser, 110, S::Intervalle(1, 10), 10, CoursPere);
  const uint32_t verrouille = Cours(Impose, 5, S::Intervalle(1, 3), 3, CoursFils);
  const uint32_t place = Cours(Pose, 7, S::Intervalle(4, 6), 3, CoursFils);
  p.P.Parente(pere, verrouille);
  p.P.Parente(pere, place);
  w = S::Intervalle(1, 5);
  EXPECT_EQ(NombreSeancesAPlacer(*p.Base, pere, w, true), 10 - 3 - 1);
  EXPECT_EQ(w, S::Intervalle(4, 5));
  w = S::Intervalle(1, 5);
  EXPECT_EQ(NombreSeancesAPlacer(*p.Base, pere, w, false), 10 - 1);
  EXPECT_EQ(w, S::Intervalle(1, 5));
}

TEST_F(PlacementCoursTest, SixSemainesDemandeesPourQuatreGardentLesQuatrePremieres) {
  const uint32_t c = Cours(APoser, 110, S::Intervalle(1, 10), 4, CoursSimple, true);
  const TypeResultatPose r = Poser(c, Pose, 7, S::Intervalle(3, 8));
  EXPECT_EQ(r.NumCoursPose, c);
  EXPECT_EQ(r.NumCours, c);
  EXPECT_EQ(C(c).Etat, Pose);
  EXPECT_EQ(C(c).Place, 7);
  EXPECT_EQ(C(c).DomaineCours, S::Intervalle(3, 6));
  EXPECT_EQ(C(c).RaisonEchec, Indetermine);
  EXPECT_TRUE(C(c).Familles & (1u << 5));
  EXPECT_FALSE(PlacementEnCours());
}

TEST_F(PlacementCoursTest, DeposerHorsDeSesSemainesNeChangeRien) {
  const uint32_t c = Cours(Pose, 5, S::Intervalle(1, 3), 3);
  const TypeCours avant = C(c);
  const TypeResultatPose r = Poser(c, APoser, 110, S::Intervalle(6, 8));
  EXPECT_EQ(C(c), avant);
  EXPECT_EQ(r.NumCoursPose, c);
  EXPECT_EQ(r.NumCoursDansFraction + r.NumCoursHorsFraction, 0u);
  // Over its weeks it is taken off.
  Poser(c, APoser, 110, S::Intervalle(1, 8));
  EXPECT_EQ(C(c).Etat, APoser);
  EXPECT_EQ(C(c).Place, 110);
}

TEST_F(PlacementCoursTest, UnCoursImposeNeBougeQueManuelSansVerrouillage) {
  const struct {
    bool Manuel, Proteger, Deplace;
  } cas[] = {{false, false, false}, {true, true, false}, {false, true, false}, {true, false, true}};
  for (const auto& k : cas) {
    const uint32_t c = Cours(Impose, 5, S::Intervalle(1, 3), 3);
    const TypeResultatPose r = Poser(c, Pose, 9, S::Intervalle(1, 3), false, k.Manuel, k.Proteger);
    EXPECT_EQ(C(c).Place, k.Deplace ? 9 : 5) << k.Manuel << k.Proteger;
    EXPECT_EQ(r.NumCoursPose, c);
  }
  // A TjsPose course is not taken off unless allowed, but may move.
  const uint32_t t = Cours(TjsPose, 50, S::Intervalle(1, 3), 3);
  Poser(t, APoser, 110, S::Intervalle(1, 3), false, false);
  EXPECT_EQ(C(t).Etat, TjsPose);
  Poser(t, TjsPose, 60, S::Intervalle(1, 3), false, false);
  EXPECT_EQ(C(t).Place, 60);
}

TEST_F(PlacementCoursTest, UnGenantVerrouilleEmpecheToutDepot) {
  const uint32_t c = Cours(APoser, 110, S::Intervalle(1, 5), 5);
  const uint32_t libre = Cours(Pose, 7, S::Intervalle(1, 5), 5);
  const uint32_t verrouille = Cours(Impose, 8, S::Intervalle(1, 5), 5);
  const TypeCours avantLibre = C(libre), avantVerrouille = C(verrouille);
  const TypeResultatPose r = Poser(c, Pose, 7, S::Intervalle(1, 5), true);
  EXPECT_EQ(r.NumCoursPose, c);
  EXPECT_EQ(C(c).Etat, APoser);
  EXPECT_EQ(C(libre), avantLibre);
  EXPECT_EQ(C(verrouille), avantVerrouille);
  // Without permission to take them off, nothing moves either.
  Poser(c, Pose, 6, S::Intervalle(1, 5), false);
  EXPECT_EQ(C(c).Etat, APoser);
}

TEST_F(PlacementCoursTest, ForcerDeposeLesGenantsPuisLesCompacte) {
  const uint32_t c = Cours(APoser, 110, S::Intervalle(1, 5), 5);
  const uint32_t g1 = Cours(Pose, 7, S::Intervalle(1, 5), 5);
  const uint32_t g2 = Cours(Pose, 8, S::Intervalle(1, 2), 2);
  services->Appels.clear();
  const TypeResultatPose r = Poser(c, Pose, 7, S::Intervalle(1, 5), true);
  EXPECT_EQ(r.NumCoursPose, c);
  EXPECT_EQ(C(c).Etat, Pose);
  EXPECT_EQ(C(c).Place, 7);
  for (uint32_t g : {g1, g2}) {
    EXPECT_EQ(C(g).Etat, APoser);
    EXPECT_EQ(C(g).Place, 110);
  }
  // The obstructions' parents compacted together once the placement ended, then the course itself.
  ASSERT_GE(services->Appels.size(), 2u);
  EXPECT_EQ(services->Appels[services->Appels.size() - 2].rfind("CompacterTableau 2", 0), 0u);
  EXPECT_EQ(services->Appels.back().rfind("CompacterTableau 1", 0), 0u);
  EXPECT_FALSE(PlacementEnCours());
}

TEST_F(PlacementCoursTest, DeplacerUnePartieDesSemainesFractionneLeCours) {
  const uint32_t c = Cours(Pose, 5, S::Intervalle(1, 10), 10);
  const TypeResultatPose r = Poser(c, Pose, 9, S::Intervalle(1, 4));
  ASSERT_NE(r.NumCoursHorsFraction, 0u);
  EXPECT_EQ(r.NumCoursDansFraction, c);
  EXPECT_EQ(r.NumCoursPose, c);
  EXPECT_EQ(C(c).Place, 9);
  EXPECT_EQ(C(c).DomaineCours, S::Intervalle(1, 4));
  EXPECT_EQ(C(r.NumCoursHorsFraction).Place, 5);
  EXPECT_EQ(C(r.NumCoursHorsFraction).DomaineCours, S::Intervalle(5, 10));
  // A split that fails leaves the course whole.
  const uint32_t d = Cours(Pose, 30, S::Intervalle(1, 10), 10);
  services->Lever = "panne";
  const TypeResultatPose r2 = Poser(d, Pose, 40, S::Intervalle(1, 4));
  services->Lever.clear();
  EXPECT_EQ(r2.NumCoursDansFraction + r2.NumCoursHorsFraction, 0u);
  EXPECT_EQ(C(d).Place, 40);
}

TEST_F(PlacementCoursTest, UnPereSansFilsNonPlaceConcerneNeDeposeQueSesFilsPlaces) {
  const uint32_t pere = Cours(Pose, 110, S::Intervalle(1, 10), 10, CoursPere);
  // Placed on weeks 6 to 10: taken off (the parent's weeks), not placed again (the chosen weeks are 1 to 5).
  const uint32_t place = Cours(Pose, 5, S::Intervalle(6, 10), 5, CoursFils);
  const uint32_t ailleurs = Cours(APoser, 110, S::Intervalle(20, 25), 6, CoursFils);
  p.P.Parente(pere, place);
  p.P.Parente(pere, ailleurs);
  const TypeCours avantAilleurs = C(ailleurs);
  const TypeResultatPose r = Poser(pere, Pose, 7, S::Intervalle(1, 5));
  EXPECT_EQ(r.NumCoursPose, pere);
  EXPECT_EQ(C(place).Etat, APoser);
  EXPECT_EQ(C(place).Place, 110);
  EXPECT_EQ(C(ailleurs), avantAilleurs);
  EXPECT_EQ(C(pere).Etat, APoser);  // the children's merged state
}

TEST_F(PlacementCoursTest, FilsMobilesJusquAEpuisementDesSemaines) {
  const uint32_t pere = Cours(APoser, 110, S::Intervalle(1, 10), 6, CoursPere, true);
  uint32_t fils[3];
  for (uint32_t& f : fils) {
    f = Cours(APoser, 110, S::Intervalle(1, 10), 2, CoursFils, true);
    p.P.Parente(pere, f);
  }
  Poser(pere, Pose, 7, S::Intervalle(1, 4));
  EXPECT_EQ(C(fils[0]).DomaineCours, S::Intervalle(1, 2));
  EXPECT_EQ(C(fils[1]).DomaineCours, S::Intervalle(3, 4));
  EXPECT_EQ(C(fils[0]).Place, 7);
  EXPECT_EQ(C(fils[2]).Etat, APoser);
  EXPECT_EQ(C(pere).Etat, APoser);
}

TEST_F(PlacementCoursTest, EtatsFusionnesSelonLaPriorite) {
  const struct {
    TypeEtatCours A, B, Attendu;
  } cas[] = {{Pose, APoser, APoser},
             {Impose, NonPlacable, Impose},
             {NonPlacable, Impose, Impose},
             {EnEchec, APoser, EnEchec},
             {TjsPose, Impose, TjsPose},
             {Pose, TjsPose, Pose},
             {NonPlacable, NonPlacable, NonPlacable}};
  for (const auto& c : cas) {
    EXPECT_EQ(FusionnerEtatsCours(c.A, c.B), c.Attendu) << int(c.A) << " " << int(c.B);
    EXPECT_EQ(FusionnerEtatsCours(c.B, c.A), c.Attendu) << int(c.B) << " " << int(c.A);
  }
  const uint32_t pere = Cours(APoser, 110, S::Intervalle(1, 10), 4, CoursPere);
  for (TypeEtatCours e : {Impose, NonPlacable}) p.P.Parente(pere, Cours(e, 3, S::Intervalle(1, 2), 2, CoursFils));
  TPlacementCours::MettreAJourEtatCoursPere(pere);
  EXPECT_EQ(C(pere).Etat, Impose);
}

TEST_F(PlacementCoursTest, LaTraceNApparaitQuAvecLOption) {
  setenv("KORVO_DOSSIER_DONNEES", ::testing::TempDir().c_str(), 1);
  TTraceSimple& trace = TracePoseCours();
  trace.Effacer();
  const uint32_t c = Cours(APoser, 110, S::Intervalle(1, 10), 4, CoursSimple, true);
  auto lire = [&] {
    std::ifstream f(trace.GetNomFichier());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  };
  Poser(c, Pose, 7, S::Intervalle(1, 4));
  EXPECT_EQ(lire(), "");
  OptionsDebugZK().TracerPoseCours = true;
  Poser(c, Pose, 9, S::Intervalle(1, 4));
  OptionsDebugZK().TracerPoseCours = false;
  EXPECT_NE(lire().find("Pose cours " + std::to_string(c) + " place 9 dom "), std::string::npos) << lire();
  trace.Effacer();
}

TEST_F(PlacementCoursTest, CompteurEtCurseurRemisSurTousLesChemins) {
  const uint32_t c = Cours(Pose, 5, S::Intervalle(1, 3), 3);
  const uint32_t autre = Cours(APoser, 110, S::Intervalle(1, 3), 3);
  ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(autre));
  Poser(c, Pose, 9, S::Intervalle(1, 3));
  EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), autre);
  EXPECT_FALSE(PlacementEnCours());
  // A missing course is refused.
  const TypeResultatPose r = Poser(9999, Pose, 9, S::Intervalle(1, 3));
  EXPECT_EQ(r.NumCoursPose, 9999u);
  // A write that raises stops the call: the counter and the cursor are put back all the same.
  TRef<TPersistanceEnEchec> echec(korvo::CreerRef<TPersistanceEnEchec>());
  p.Base->XiCours->SetDelegue(echec.get());
  EXPECT_THROW(Poser(c, Pose, 12, S::Intervalle(1, 3)), Exception);
  p.Base->XiCours->SetDelegue(nullptr);
  EXPECT_FALSE(PlacementEnCours());
  EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), autre);
  // The table made the write before its store refused to record it.
  EXPECT_EQ(C(c).Place, 12);
}

}  // namespace
}  // namespace korvo::tests
