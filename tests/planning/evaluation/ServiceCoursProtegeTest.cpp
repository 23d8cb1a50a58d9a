// The placements-in-progress counter, the comparison of courses for compaction and the guarded calls of the course
// services: neutral answers and one journal line when a service raises, no compaction during a placement, places
// sent as (day, place in the day), the course-batch event, created articles made current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "PlanningEvaluationEssai.h"
#include "ServicesCoursEssai.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using V = std::vector<uint32_t>;

constexpr TypeEnsembleCompactabilite E(std::initializer_list<TypeGenreCompactabilite> A) {
  return EnsembleCompactabilite(A);
}

TEST(PlacementEnCours, CompteurImbriqueEtSansDebut) {
  FinPlacementEnCours();
  EXPECT_FALSE(PlacementEnCours());
  {
    TPlacementEnCoursGarde exterieur;
    DebutPlacementEnCours();
    EXPECT_TRUE(PlacementEnCours());
    FinPlacementEnCours();
    EXPECT_TRUE(PlacementEnCours());  // only the outermost end brings it back to 0
  }
  EXPECT_FALSE(PlacementEnCours());
  FinPlacementEnCours();
  DebutPlacementEnCours();
  EXPECT_TRUE(PlacementEnCours());
  FinPlacementEnCours();
  EXPECT_FALSE(PlacementEnCours());
}

class AppelsServiceCours : public ::testing::Test {
 protected:
  AppelsServiceCours() { services->Inscrire(); }
  ~AppelsServiceCours() override { services->Desinscrire(); }
  uint32_t Typologie() {
    TypeTypologieCours t;
    t.Nom = "TP";
    return p.Base->XiTypologieCours->CreerArticle(t);
  }
  uint32_t Memo(uint32_t ACours, const std::string& ATexte) {
    const uint32_t memo = p.Base->XiMemoCours->CreerArticle(TypeMemoCours{0, ATexte});
    TypeCours c = *p.Base->XiCours->Contenu(ACours);
    c.NumeroMemo = memo;
    p.Base->XiCours->Modifier(ACours, c);
    return memo;
  }
  template <class F>
  void Changer(uint32_t ACours, F&& AChangement) {
    TypeCours c = *p.Base->XiCours->Contenu(ACours);
    AChangement(c);
    p.Base->XiCours->Modifier(ACours, c);
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  TProprio<TServicesCoursEssai> services{korvo::Creer<TServicesCoursEssai>(*p.Base)};
  uint32_t prof = p.P.Ressource(Professeur, "P");
  uint32_t salle = p.P.Ressource(Salle, "S1");
};

TEST_F(AppelsServiceCours, ComparerCoursSelonLesCriteres) {
  const uint32_t c1 = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const uint32_t c2 = p.P.Cours(Pose, 27, 2, S::Intervalle(1, 10));
  const uint32_t c3 = p.P.Cours(APoser, 110, 3, S::Intervalle(1, 10));
  const uint32_t typologie = Typologie();
  Changer(c3, [&](TypeCours& c) { c.NumeroTypologie = typologie; });
  const uint32_t c4 = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  Memo(c1, "Salle A");
  Memo(c4, "salle a");
  const uint32_t c5 = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  Changer(c5, [&](TypeCours& c) { c.NumeroTypologie = typologie; });
  const uint32_t c6 = p.P.Cours(Pose, 27, 2, S::Intervalle(11, 20));
  const uint32_t c7 = p.P.Cours(Impose, 27, 2, S::Intervalle(1, 10));
  Memo(c2, "Salle A");
  Memo(c6, "Salle A");
  Memo(c7, "Salle A");
  Memo(c5, "Salle A");
  struct TCas {
    uint32_t Cours1, Cours2;
    uint16_t Criteres;
    TypeEnsembleCompactabilite Attendu;
  } cas[] = {
      {c1, c2, CriteresSansPlacement, 0},
      {c1, c2, CriteresTous, E({NonIdentique})},
      {c2, c1, CriteresTous, E({NonIdentique})},  // state only: course 1 placed, course 2 not
      {c1, c3, CriteresTous, E({NonCompactable, NonEvaluable})},
      {c1, c3, static_cast<uint16_t>(CriteresTous & ~CritereDuree), E({NonCompactable})},
      {c1, c4, CriteresTous, 0},
      {c1, c5, CriteresTous, E({NonCompactable})},
      {c2, c6, CriteresTous, 0},                  // same place, no week in common
      {c2, c7, CriteresTous, E({NonIdentique})},  // both placed, weeks in common
      {c2, c7, CriteresSansPlacement, 0},
      {c1, 9999, CriteresTous, 0},
      {9999, c1, CriteresTous, 0},
  };
  const uint32_t courant = p.Base->XiCours->Curseur()->NumeroCourant();
  for (const TCas& c : cas) {
    EXPECT_EQ(ComparerCours(c.Cours1, c.Cours2, c.Criteres), c.Attendu)
        << c.Cours1 << " / " << c.Cours2 << " " << std::hex << c.Criteres;
    EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), courant);
  }
}

TEST_F(AppelsServiceCours, ComparerLesRessourcesDUnCoursMobile) {
  auto mobile = [&](const S& ASalle) {
    const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
    Changer(c, [](TypeCours& x) { x.CoursMobile = true; });
    p.P.Affecter(c, prof, S::Intervalle(1, 10));
    if (!ASalle.EstVide()) p.P.Affecter(c, salle, ASalle);
    return c;
  };
  const uint32_t a = mobile(S::Intervalle(1, 10));
  const uint32_t memes = mobile(S::Intervalle(1, 10));
  const uint32_t autresSemaines = mobile(S::Intervalle(1, 5));
  const uint32_t sansSalle = mobile(S());
  EXPECT_EQ(ComparerCours(a, memes, CriteresTous), 0);
  EXPECT_EQ(ComparerCours(a, autresSemaines, CriteresTous), E({NonCompactable, NonEvaluable}));
  EXPECT_EQ(ComparerCours(a, sansSalle, CriteresTous), E({NonCompactable, NonEvaluable}));
  EXPECT_EQ(ComparerCours(a, sansSalle, static_cast<uint16_t>(CriteresTous & ~CritereRessources)), 0);
}

TEST_F(AppelsServiceCours, RelationHomologue) {
  const uint32_t c1 = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const uint32_t c2 = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(c1, salle, S::Intervalle(1, 3));
  const uint32_t r12 = p.P.Affecter(c1, salle, S::Intervalle(4, 6));
  p.P.Affecter(c2, salle, S::Intervalle(1, 3));
  const uint32_t r22 = p.P.Affecter(c2, salle, S::Intervalle(4, 6));
  EXPECT_EQ(RangRelationRessourceCours(r12), 2);
  EXPECT_EQ(RangRelationRessourceCours(99999), 0);
  ASSERT_TRUE(p.Base->XiRelationCours->Curseur()->Acceder(r12));
  EXPECT_TRUE(AccederRelationHomologue(c2));
  EXPECT_EQ(p.Base->XiRelationCours->Curseur()->NumeroCourant(), r22);
  EXPECT_FALSE(AccederNiemeRelationRessourceCours(c2, salle, 3));
  EXPECT_FALSE(AccederNiemeRelationRessourceCours(c2, salle, 0));
  EXPECT_EQ(p.Base->XiRelationCours->Curseur()->NumeroCourant(), r22);
  EXPECT_EQ(ChercherRelationRessourceCours(salle, c2), r22 - 1);
  EXPECT_EQ(ChercherRelationRessourceCours(prof, c2), 0u);
}

TEST_F(AppelsServiceCours, CompacterPendantUnPlacementNAppellePasLeService) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  {
    TPlacementEnCoursGarde placement;
    EXPECT_EQ(CompacterCours(c), c);
    V dest;
    CompacterCoursTableau(*p.Base, {9, 3, 9, 4}, dest);
    EXPECT_EQ(dest, (V{3, 4, 9}));
  }
  EXPECT_TRUE(services->Appels.empty());
  EXPECT_EQ(CompacterCours(c), c);
  EXPECT_EQ(services->Appels, (std::vector<std::string>{"CompacterTableau 1 2"}));
}

// Each guarded call answers its neutral value when the service raises, and writes one journal line; so do those
// whose service answers a failure instead (Repondu).
TEST_F(AppelsServiceCours, UnAppelQuiLeveRepondNeutreEtJournalise) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  struct TCas {
    const char* Routine;
    std::function<bool()> Neutre;
    bool Repondu = false;
  } cas[] = {
      {"CreerCoursMobile", [&] { return !CreerCoursMobile(1, 2, {}, false, false, 10, S::Intervalle(1, 10)); }},
      {"CreerCoursSurDomaine", [&] { return !CreerCoursSurDomaine(1, 2, {}, false, S::Intervalle(1, 10)); }},
      {"TenterAffecterCursus", [&] { return !TenterAffecterCursus(c, 1, 2); }},
      {"TenterModifierPonderationCours", [&] { return TenterModifierPonderationCours(c, 3, S()) == c; }, true},
      {"TenterModifierMemoCours", [&] { return TenterModifierMemoCours(c, "x", S()) == c; }, true},
      {"TenterModifierPlaceCours",
       [&] { return TenterModifierPlaceCours(c, 3, Pose, S(), false, false, false, false, S(), false) == 0; }},
      {"TenterDepositionnerCours", [&] { return TenterDepositionnerCours(c, false, S(), 0) == c; }, true},
      {"TenterSupprimerCours", [&] { return !TenterSupprimerCours(c, S(), false, false, 0); }},
      {"CompacterCours", [&] { return CompacterCours(c) == c; }, true},
      {"CompacterCoursTableau",
       [&] {
         V dest;
         CompacterCoursTableau(*p.Base, {c, c}, dest);
         return dest == V{c};
       },
       true},
      {"TenterFractionnerCours",
       [&] {
         uint32_t dedans = 0, dehors = 0;
         return !TenterFractionnerCours(c, S::Intervalle(1, 5), 5, dedans, dehors);
       }},
      {"TenterCreerPartition", [&] { return !TenterCreerPartition("P", 1); }},
      {"TenterEnleverProtectionsRessources", [&] { return !TenterEnleverProtectionsRessources({1}, {}, {}); }},
  };
  for (const bool repondu : {false, true}) {
    services->Lever = repondu ? "" : "refus du service";
    services->Echouer = repondu;
    for (const TCas& k : cas) {
      if (repondu && !k.Repondu) continue;
      TJournalCapture capture;
      EXPECT_TRUE(k.Neutre()) << k.Routine;
      ASSERT_EQ(capture.journaux->Evenements.size(), 1u) << k.Routine;
      const TEvenementJournal& ligne = capture.journaux->Evenements[0];
      EXPECT_NE(ligne.Information.find(k.Routine), std::string::npos) << ligne.Information;
      EXPECT_NE(ligne.Detail.find(repondu ? "échec" : "refus du service"), std::string::npos) << ligne.Detail;
    }
  }
  services->Echouer = false;
  services->Lever = "refus du service";
  TJournalCapture capture;
  EXPECT_TRUE(TenterModifierTypologieCours(c, 3, S()) == c);
  EXPECT_NE(capture.journaux->Evenements.at(0).Information.find("sur le cours " + std::to_string(c)),
            std::string::npos);
}

TEST_F(AppelsServiceCours, ResultatsEtArgumentsDesAppels) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  services->CoursDest = {c + 10};
  EXPECT_EQ(TenterModifierSiteCours(c, 4, S()), c + 10);
  services->CoursDest = {};
  EXPECT_EQ(TenterModifierSiteCours(c, 4, S()), c);  // none returned: the given course
  EXPECT_TRUE(TenterModifierEffectifCours(c, 25));
  services->Echouer = true;
  EXPECT_FALSE(TenterModifierEffectifCours(c, 25));
  EXPECT_FALSE(TenterSupprimerCours(c, S(), false, true, 0));
  services->Echouer = false;
  V dest;
  EXPECT_TRUE(TenterRemplacerRessourcesCours({}, dest, 1, {2}, S(), false));  // no course: no call
  services->NumeroCree = c;
  p.Base->XiCours->Curseur()->Acceder(0);
  EXPECT_TRUE(CreerCoursSurDomaine(1, 2, {{prof, S::Intervalle(1, 4)}}, false, S::Intervalle(1, 4)));
  EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), c);
  services->NumeroCree = 0;
  EXPECT_FALSE(CreerCoursMobile(1, 2, {}, false, true, 5, S::Intervalle(1, 10)));
  EXPECT_EQ(services->Appels, (std::vector<std::string>{
                                  "ModifierSiteTableau " + std::to_string(c) + " 4 1",
                                  "ModifierSiteTableau " + std::to_string(c) + " 4 1",
                                  "ModifierEffectifTableau 1 25 2",
                                  "ModifierEffectifTableau 1 25 2",
                                  "SupprimerTableau 1 0 2",
                                  "Creer 1 2 1 0 0 4 4 4",
                                  "Creer 1 2 0 1 1 5 0 10",
                              }));
}

TEST_F(AppelsServiceCours, PlacesDesDisponibilitesEnJourEtPlaceDuJour) {
  p.Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), 62, 2, 6);
  ASSERT_EQ(p.Base->ParametresTemps->GetPlacesParJour(), 12);
  EXPECT_TRUE(TenterAjouterDisponibiliteCours(5, GRDisponibilite, S::Intervalle(1, 10), 27, 30));
  EXPECT_TRUE(TenterEnleverDisponibiliteCours(5, GRVoeu, S::Intervalle(1, 10), 0, 11));
  EXPECT_EQ(services->Appels,
            (std::vector<std::string>{"AjouterUneDisponibilite 5 1 2 3 2 6", "EnleverUneDisponibilite 5 0 0 0 0 11"}));
}

TEST_F(AppelsServiceCours, FractionnerEtFinDeLot) {
  const uint32_t c = p.P.Cours(Pose, 27, 2, S::Intervalle(1, 10));
  const uint32_t r = p.P.Affecter(c, prof, S::Intervalle(1, 10));
  uint32_t dedans = 0, dehors = 0;
  ASSERT_TRUE(TenterFractionnerCours(c, S::Intervalle(1, 4), 4, dedans, dehors));
  EXPECT_EQ(dedans, c);
  ASSERT_NE(dehors, 0u);
  EXPECT_EQ(p.Base->XiCours->Contenu(c)->DomaineCours, S::Intervalle(1, 4));
  EXPECT_EQ(p.Base->XiCours->Contenu(dehors)->DomaineCours, S::Intervalle(5, 10));
  EXPECT_EQ(p.Base->XiRelationCours->Contenu(r)->DomaineRelation, S::Intervalle(1, 4));
  EXPECT_EQ(p.Base->XiRelationCours->RelationUnique(prof, dehors) != 0, true);

  int32_t lots = 0;
  struct TEcouteur {
    int32_t* Compte;
    void Lot(const TEvenementBatchCours&) { ++*Compte; }
  } ecouteur{&lots};
  auto invocateur = GetEvenementBatchCours(*p.Base);
  const auto methode = TMethode<TNotifBatchCours>(&ecouteur, &TEcouteur::Lot);
  invocateur->Ajouter(methode);
  services->Appels.clear();
  FinTraitementLotCours(*p.Base);
  invocateur->Enlever(methode);
  EXPECT_EQ(lots, 1);
  EXPECT_EQ(services->Appels, (std::vector<std::string>{"CompacterTableau 2 2"}));
}

}  // namespace
}  // namespace korvo::tests
