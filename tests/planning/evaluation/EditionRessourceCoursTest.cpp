// Adding and removing a resource of a course: the protection rules with the profile right, the weeks a resource is
// free to join a placed course (its relations, its other courses, its unavailabilities, the capacity of a multiple
// room), the working state restored on every path, and the last resource of a course.
#include "planning/evaluation/EditionRessourceCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DroitsEssai.h"
#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/OccupationRessource.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class EditionRessourceCours : public ::testing::Test {
 protected:
  // A placed course at place 3 for 2 places over AWeeks.
  uint32_t Cours(int32_t APlace, const S& ADomaine, TypeEtatCours AEtat = Pose) {
    return p.P.Cours(AEtat, APlace, 2, ADomaine);
  }
  void Courants(uint32_t ARessource, uint32_t ACours) {
    ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(ARessource));
    ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(ACours));
  }
  void Proteger(uint32_t ACours) {
    TypeCours c = *p.Base->XiCours->Contenu(ACours);
    c.Protection = AccesProtege;
    c.Proprietaire = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "AUTRE", "", 0});
    p.Base->XiCours->ModifierArticle(ACours, c);
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  const uint32_t prof = p.P.Ressource(Professeur, "DUPONT");
  const uint32_t salle = p.P.Ressource(Salle, "S1");
};

TEST_F(EditionRessourceCours, ProtectionRulesAndTheProfileRight) {
  const uint32_t libre = Cours(3, S::Intervalle(1, 10));
  const uint32_t protege = Cours(5, S::Intervalle(1, 10));
  Proteger(protege);
  struct TCas {
    const char* Nom;
    uint32_t Ressource, Cours;
    bool Droit, Modifiable, Retirable;
  };
  const std::vector<TCas> cas = {
      {"professeur, cours libre", prof, libre, false, true, true},
      {"professeur, cours protégé", prof, protege, true, false, false},
      {"salle libre, cours protégé, avec le droit", salle, protege, true, true, true},
      {"salle libre, cours protégé, sans le droit", salle, protege, false, false, false},
      {"salle libre, cours libre, sans le droit", salle, libre, false, true, true},
  };
  for (const TCas& k : cas) {
    TDroitsEssai droits = k.Droit ? TDroitsEssai{DP_SallesDansCoursProteges} : TDroitsEssai{};
    Courants(prof, libre);
    EXPECT_EQ(RessourceModifiableDansCours(k.Ressource, k.Cours), k.Modifiable) << k.Nom;
    EXPECT_EQ(RessourceRetirableDuCours(k.Ressource, k.Cours), k.Retirable) << k.Nom;
    EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), prof) << k.Nom;
    EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), libre) << k.Nom;
    Courants(k.Ressource, k.Cours);
    EXPECT_EQ(RessourceCouranteModifiableDansCoursCourant(), k.Modifiable) << k.Nom;
    EXPECT_EQ(RessourceCouranteRetirableDuCoursCourant(), k.Retirable) << k.Nom;
  }
  // Without a rights accessor no right is granted; a missing resource or course is refused.
  EXPECT_FALSE(RessourceRetirableDuCours(salle, protege));
  EXPECT_FALSE(RessourceModifiableDansCours(9999, libre));
  EXPECT_FALSE(RessourceRetirableDuCours(prof, 9999));
}

TEST_F(EditionRessourceCours, TeacherFreeWeeks) {
  const uint32_t c = Cours(3, S::Intervalle(1, 30));
  p.P.Affecter(c, prof, S::Intervalle(1, 10));
  // Another course of the teacher at an overlapping place in weeks 15 to 20, one elsewhere in the day.
  p.P.Affecter(Cours(4, S::Intervalle(15, 20)), prof, S::Intervalle(15, 20));
  p.P.Affecter(Cours(10, S::Intervalle(22, 25)), prof, S::Intervalle(22, 25));
  // An unavailability of the teacher at place 3 in weeks 27 and 28.
  p.Base->XiDisponibiliteRessource->CreerArticle({0, GRDisponibilite, prof, 3, 3, S::Intervalle(27, 28)});
  Courants(prof, c);
  EXPECT_EQ(DomaineRelationsCoursRessource(*p.Base, c, prof), S::Intervalle(1, 10));
  S attendu = S::Intervalle(11, 30);
  attendu.EnleverDomaine(S::Intervalle(15, 20));
  EXPECT_EQ(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 30), 0, 0), attendu);
  attendu.EnleverDomaine(S::Intervalle(27, 28));
  EXPECT_EQ(DomaineLibreRessourcePourCours(true, S::Intervalle(1, 30), 0, 0), attendu);
  // Leaving out the teacher's relation with the course frees weeks 1 to 10 again.
  const uint32_t relation = p.Base->XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(prof, c).at(0);
  EXPECT_TRUE(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 30), 0, relation) >= S::Intervalle(1, 10));
  EXPECT_EQ(DomaineRelationsCoursRessource(*p.Base, c, prof), S::Intervalle(1, 10));  // restored afterwards
  EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), prof);
  EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), c);
}

TEST_F(EditionRessourceCours, TiedClassesAndPartsHoldTheirWeeks) {
  const TPlanningEvaluation::TClasse k = p.Classe("6A");
  const uint32_t c = Cours(3, S::Intervalle(1, 20));
  p.P.Affecter(c, k.Partie1, S::Intervalle(1, 4));
  // Adding the class: its part already attends weeks 1 to 4.
  Courants(k.Classe, c);
  EXPECT_EQ(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 20), 0, 0), S::Intervalle(5, 20));
  // Adding the other part: its class is not in the course, the sibling part does not hold it back.
  Courants(k.Partie2, c);
  EXPECT_EQ(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 20), 0, 0), S::Intervalle(1, 20));
  // A course with the class: adding a part of it is refused on the class's weeks.
  const uint32_t c2 = Cours(8, S::Intervalle(1, 20));
  p.P.Affecter(c2, k.Classe, S::Intervalle(10, 12));
  Courants(k.Partie2, c2);
  EXPECT_EQ(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 20), 0, 0),
            S::Intervalle(1, 20) - S::Intervalle(10, 12));
  // The weeks of the resources tied to a teacher are its own.
  p.P.Affecter(c2, prof, S::Intervalle(2, 3));
  EXPECT_EQ(DomaineRelationsCoursRessourcesConcernees(prof, c2), S::Intervalle(2, 3));
}

TEST_F(EditionRessourceCours, MultipleRoomCapacity) {
  const uint32_t c = Cours(3, S::Intervalle(1, 10));
  struct TCas {
    int32_t CoursEnSemaine5;
    int32_t SallesNecessaires;
    bool Semaine5Libre;
  };
  for (const TCas& k : std::vector<TCas>{{3, 1, false}, {2, 1, true}, {3, 0, true}}) {
    const uint32_t gymnase = p.P.Ressource(Salle, "Gymnase", 0, 3);
    for (int32_t i = 0; i < k.CoursEnSemaine5; ++i) p.P.Affecter(Cours(3, S::Semaine(5)), gymnase, S::Semaine(5));
    Courants(gymnase, c);
    const S libres = DomaineLibreRessourcePourCours(false, S::Intervalle(1, 10), k.SallesNecessaires, 0);
    EXPECT_EQ(libres.Contient(5), k.Semaine5Libre) << k.CoursEnSemaine5 << " " << k.SallesNecessaires;
    EXPECT_EQ(libres - S::Semaine(5), S::Intervalle(1, 10) - S::Semaine(5));
  }
  // Rooms of the course related to the multiple room count in their busiest week.
  const uint32_t multiple = p.P.Ressource(Salle, "Grand gymnase", 0, 3);
  const uint32_t membre = p.P.Ressource(Salle, "Gymnase A");
  p.P.Lien(multiple, membre);
  p.P.Affecter(c, membre, S::Intervalle(1, 4));
  p.P.Affecter(c, multiple, S::Intervalle(3, 6));
  Courants(multiple, c);
  EXPECT_EQ(NombreSallesUtiliseesParCoursCourant(multiple, S::Intervalle(1, 10)), 2);
  EXPECT_EQ(NombreSallesUtiliseesParCoursCourant(multiple, S::Intervalle(5, 10)), 1);
  EXPECT_TRUE(DomaineRelationsCoursRessource(*p.Base, c, multiple).EstVide());
}

TEST_F(EditionRessourceCours, WorkingStateRestoredWhenTheComputationRaises) {
  const uint32_t multiple = p.P.Ressource(Salle, "Gymnase", 0, 3);
  const uint32_t c = Cours(3, S::Intervalle(1, 10));
  const uint32_t relation = p.P.Affecter(c, salle, S::Intervalle(1, 4));
  p.P.Lien(multiple, salle);
  Courants(multiple, c);
  {
    TUsageGrilleOccupation autreUsage;  // the grid is taken: the capacity check raises
    EXPECT_THROW(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 10), 1, relation), Exception);
  }
  // The relation left out for that computation counts again, and a new computation is accepted.
  EXPECT_EQ(NombreSallesUtiliseesParCoursCourant(multiple, S::Intervalle(1, 10)), 1);
  EXPECT_NO_THROW(DomaineLibreRessourcePourCours(false, S::Intervalle(1, 10), 1, 0));
}

TEST_F(EditionRessourceCours, LastResourceOfACourse) {
  const uint32_t seul = Cours(3, S::Intervalle(1, 10));
  p.P.Affecter(seul, prof, S::Intervalle(1, 10));
  const uint32_t deux = Cours(5, S::Intervalle(1, 10));
  p.P.Affecter(deux, prof, S::Intervalle(1, 10));
  p.P.Affecter(deux, salle, S::Intervalle(1, 10));
  const uint32_t horsSemaines = Cours(7, S::Intervalle(1, 10));
  p.P.Affecter(horsSemaines, prof, S::Intervalle(1, 10));
  p.P.Affecter(horsSemaines, salle, S::Intervalle(20, 30));  // outside the course's weeks
  EXPECT_FALSE(RessourceRetirableSansViderCours(prof, seul));
  EXPECT_TRUE(RessourceRetirableSansViderCours(salle, seul));
  EXPECT_TRUE(RessourceRetirableSansViderCours(prof, deux));
  EXPECT_FALSE(RessourceRetirableSansViderCours(prof, horsSemaines));
  TypeCours mobile = *p.Base->XiCours->Contenu(horsSemaines);
  mobile.CoursMobile = true;  // every relation counts
  p.Base->XiCours->ModifierArticle(horsSemaines, mobile);
  EXPECT_TRUE(RessourceRetirableSansViderCours(prof, horsSemaines));
}

}  // namespace
}  // namespace korvo::tests
