// The students-in-common cache: the weeks with a student in A on one day and in B on another day of the same week,
// either orientation, and what each change drops.
#include <gtest/gtest.h>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/genplanning/ModificationsPubliees.h"

namespace korvo::tests {
namespace {

using D = TPlanningEvaluation;
using S = TypeDomaine;

// e1 is in A all year and in B from Wednesday of week 10; e2 leaves A on Wednesday of week 20 and is in B all year.
class ElevesEnCommun : public ::testing::Test {
 protected:
  ElevesEnCommun() {
    p.P.Sejour(e1, c.Partie1);
    p.P.Sejour(e1, c.Partie2, D::Date(10, 3));
    r2 = p.P.Sejour(e2, c.Partie1, {}, D::Date(20, 3));
    p.P.Sejour(e2, c2.Partie1);
    p.P.Sejour(e1, o);
    cache = CreerObjetsBaseServie(nullptr, *p.Base, &appli).CacheElevesEnCommun;
  }
  S Semaines(uint32_t A, TypeJourZK J1, uint32_t B, TypeJourZK J2) {
    return cache->GetDomaineAvecEtudiantsEnCommun(A, J1, B, J2);
  }

  TGestionnaireInvocateursMultiples appli;
  TPlanningEvaluation p;
  TModificationsPubliees m{*p.Base};
  const D::TClasse c = p.Classe("C");
  const D::TClasse c2 = p.Classe("C2");
  const uint32_t o = p.P.Ressource(Option, "O");
  const uint32_t e1 = p.P.Eleve("Un");
  const uint32_t e2 = p.P.Eleve("Deux");
  uint32_t r2 = 0;
  TCacheElevesEnCommun* cache = nullptr;
};

TEST_F(ElevesEnCommun, SemainesParJours) {
  const uint32_t a = c.Partie1, b = c.Partie2;
  struct Cas {
    uint32_t A;
    TypeJourZK J1;
    uint32_t B;
    TypeJourZK J2;
    S Attendu;
  } cas[] = {
      {a, ZK_Lundi, b, ZK_Lundi, S::Intervalle(11, 52)},     // e1 in B from Wednesday of week 10
      {a, ZK_Lundi, b, ZK_Vendredi, S::Intervalle(10, 52)},  // but in B on Friday of week 10
      {a, ZK_Lundi, c2.Partie1, ZK_Vendredi, S::Intervalle(1, 20)},
      {a, ZK_Vendredi, c2.Partie1, ZK_Lundi, S::Intervalle(1, 19)},  // e2 left A before Friday of week 20
      {a, ZK_Mardi, a, ZK_Mardi, S::Intervalle(1, 52)},
      {c2.Classe, ZK_Mardi, c2.Classe, ZK_Mardi, S::Intervalle(1, 52)},  // a resource and a day with themselves
      {a, ZK_Mardi, a, ZK_Jeudi, S::Intervalle(1, 52)},
      {b, ZK_Lundi, b, ZK_Mardi, S::Intervalle(11, 52)},
      {a, ZK_Lundi, o, ZK_Lundi, S()},  // an option
      {o, ZK_Lundi, o, ZK_Lundi, S()},
      {b, ZK_Lundi, c2.Partie1, ZK_Lundi, S()},  // no student in common
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(Semaines(k.A, k.J1, k.B, k.J2), k.Attendu);
    EXPECT_EQ(Semaines(k.B, k.J2, k.A, k.J1), k.Attendu);
  }
  // Each pair asked is kept once whichever orientation asked (an empty answer too), options never.
  EXPECT_EQ(cache->Reponses().Nombre(), 9u);
  // Without student management every answer is empty, and the settings' change empties the table.
  p.Base->ParametresConfiguration->SetGestionParEleves(false);
  EXPECT_EQ(cache->Reponses().Nombre(), 0u);
  EXPECT_EQ(Semaines(a, ZK_Mardi, a, ZK_Mardi), S());
  EXPECT_EQ(Semaines(a, ZK_Lundi, b, ZK_Lundi), S());
}

TEST_F(ElevesEnCommun, ChangementsQuiEffacent) {
  const uint32_t a = c.Partie1, b = c.Partie2;
  EXPECT_EQ(Semaines(a, ZK_Lundi, c2.Partie1, ZK_Lundi), S::Intervalle(1, 20));
  EXPECT_EQ(Semaines(a, ZK_Lundi, b, ZK_Lundi), S::Intervalle(11, 52));
  EXPECT_EQ(Semaines(c2.Partie1, ZK_Lundi, c2.Partie1, ZK_Lundi), S::Intervalle(1, 52));
  // e2 leaves A in week 30 instead: every answer of A goes, the next question reads the new date.
  m.ChangerSejour(r2, a, {}, D::Date(30, 3));
  EXPECT_EQ(cache->Reponses().Nombre(), 1u);
  EXPECT_EQ(Semaines(c2.Partie1, ZK_Lundi, a, ZK_Lundi), S::Intervalle(1, 30));
  // A change of the first date empties the table: weeks are counted from it.
  p.Base->ParametresTemps->SetPremiereDate(D::Date(2, 1));
  EXPECT_EQ(cache->Reponses().Nombre(), 0u);
  EXPECT_EQ(Semaines(c2.Partie1, ZK_Lundi, a, ZK_Lundi), S::Intervalle(1, 29));
  // A class modified drops the answers of its parts; the exclusive mode empties the table.
  EXPECT_EQ(cache->Reponses().Nombre(), 1u);
  m.LiensSelonEleves(c2.Classe, true);
  EXPECT_EQ(cache->Reponses().Nombre(), 0u);
  Semaines(a, ZK_Lundi, c2.Partie1, ZK_Lundi);
  GetNotifChangementModeExclusif(appli)->Invoquer(false);
  EXPECT_EQ(cache->Reponses().Nombre(), 0u);
  // A resource that no longer exists answers nothing.
  Semaines(a, ZK_Lundi, c2.Partie1, ZK_Lundi);
  m.Supprimer(p.Base->XiRessource, c2.Partie1);
  EXPECT_EQ(cache->Reponses().Nombre(), 0u);
  EXPECT_EQ(Semaines(c2.Partie1, ZK_Lundi, a, ZK_Lundi), S());
}

}  // namespace
}  // namespace korvo::tests
