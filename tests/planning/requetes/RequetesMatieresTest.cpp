// The subject shown for a course or a cancellation: a class's personalised subject in its own display, the subject a
// student's classes agree on in the student's, the first class's when they differ.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesMatieres.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;
using D = TPlanningRequetes;

// Maths (M) personalised as M-A for class A and M-B for class B; a course of maths with a room and both classes over
// the year; a cancellation of maths with both classes and the room; student e1 in A and B, e2 in TD only.
class Matieres : public ::testing::Test {
 protected:
  Matieres() {
    for (uint32_t r : {salle, a, b}) p.P.Affecter(cours, r);
    TypeAnnulationCours x;
    p.Base->XiAnnulationCours->InitialiserArticle(x);
    x.NumeroMatiere = maths;
    x.NumeroTypologie = p.Base->XiTypologieCours->NumeroTypologieParDefaut;
    x.NumeroPonderation = x.NumeroPonderationT2 = p.Base->XiPonderation->NumeroPonderationParDefaut;
    annulation = p.Base->XiAnnulationCours->CreerArticle(x);
    for (uint32_t r : {b, salle, a})
      p.Base->XiRelationAnnulationCoursRessource->CreerArticle({0, annulation, r, DomaineAnneeComplete});
    p.P.Sejour(e1, a);
    p.P.Sejour(e1, b);
    p.P.Sejour(e2, td);
  }
  void Perso(uint32_t ARessource, uint32_t AMatierePerso) {
    p.Base->XiRelationRessourceMatiere->CreerArticle(
        {0, p.Base->XiRessource->GetGenre(ARessource), ARessource, maths, AMatierePerso});
  }
  uint32_t DeCours(bool AParEleve, uint32_t X, const TypeDomaine& ADomaine = DomaineAnneeComplete) {
    return p.R.Matieres->MatiereAfficheeDeCours(AParEleve, X, cours, ADomaine);
  }

  TPlanningRequetes p;
  const uint32_t salle = p.P.Ressource(Salle, "B12");
  const uint32_t a = p.P.Ressource(TypeGenreRessource::Classe, "A");
  const uint32_t b = p.P.Ressource(TypeGenreRessource::Classe, "B");
  const uint32_t td = p.P.Ressource(TD, "TD");
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t maths = p.P.Matiere("Maths");
  const uint32_t mathsA = p.P.Matiere("Maths A");
  const uint32_t mathsB = p.P.Matiere("Maths B");
  const uint32_t cours = p.P.Cours(Pose, 0, 2, DomaineAnneeComplete, CoursSimple, maths);
  const uint32_t e1 = p.P.Eleve("Un");
  const uint32_t e2 = p.P.Eleve("Deux");
  uint32_t annulation = 0;
};

TEST_F(Matieres, PersoDUneRessource) {
  Perso(a, mathsA);
  Perso(td, 0);
  // A teacher's relation is ignored: only classes, TDs and options have personalised subjects.
  p.Base->XiRelationRessourceMatiere->CreerArticle({0, Professeur, prof, maths, mathsB});
  const struct {
    uint32_t Ressource;
    bool SinonMatiere;
    uint32_t Attendu;
  } cas[] = {{a, true, mathsA},   {a, false, mathsA}, {b, true, maths},   {b, false, 0},  {td, true, 0},
             {prof, true, maths}, {prof, false, 0},   {999, true, maths}, {999, false, 0}};
  for (const auto& k : cas)
    EXPECT_EQ(p.R.Matieres->MatierePersoDeRessource(k.Ressource, maths, k.SinonMatiere), k.Attendu)
        << k.Ressource << " " << k.SinonMatiere;
}

TEST_F(Matieres, AfficheePourUneRessource) {
  Perso(a, mathsA);
  Perso(b, 0);  // personalised to no subject
  EXPECT_EQ(DeCours(false, salle), maths);
  EXPECT_EQ(DeCours(false, 999), maths);  // no such resource: as a room
  EXPECT_EQ(DeCours(false, a), mathsA);
  EXPECT_EQ(DeCours(false, b), 0u);
  EXPECT_EQ(p.R.Matieres->MatiereAfficheeDeCours(false, a, cours + 1, DomaineAnneeComplete), 0u);  // no course
  EXPECT_EQ(p.R.Matieres->MatiereAfficheeDAnnulation(false, a, annulation, DomaineAnneeComplete), mathsA);
  EXPECT_EQ(p.R.Matieres->MatiereAfficheeDAnnulation(false, a, annulation + 1, DomaineAnneeComplete), 0u);
}

TEST_F(Matieres, AfficheePourUnEleve) {
  // Both classes with one personalised subject: that subject.
  Perso(a, mathsA);
  Perso(b, mathsA);
  EXPECT_EQ(DeCours(true, e1), mathsA);
  EXPECT_EQ(p.R.Matieres->MatiereAfficheeDAnnulation(true, e1, annulation, DomaineAnneeComplete), mathsA);
  EXPECT_EQ(p.R.Matieres->MatierePersoDeCours(true, e1, DomaineAnneeComplete, cours), mathsA);
  EXPECT_EQ(p.R.Matieres->MatierePersoDAnnulation(true, e1, DomaineAnneeComplete, annulation), mathsA);
  // In none of the course's classes: the course's subject.
  EXPECT_EQ(DeCours(true, e2), maths);
  // Weeks the course's classes do not meet: no class in the list.
  EXPECT_EQ(DeCours(true, e1, TypeDomaine()), maths);
}

TEST_F(Matieres, ClassesEnDesaccord) {
  // The student's first class (lowest-numbered Classe: A) decides.
  Perso(a, mathsA);
  Perso(b, mathsB);
  EXPECT_EQ(DeCours(true, e1), mathsA);
  EXPECT_EQ(p.R.Matieres->MatiereAfficheeDAnnulation(true, e1, annulation, DomaineAnneeComplete), mathsA);
  // A class left before the year began is not attended: B alone decides.
  const uint32_t e3 = p.P.Eleve("Trois");
  p.P.Sejour(e3, a, D::Date(1, 1) - 60, D::Date(1, 1) - 30);
  p.P.Sejour(e3, b);
  EXPECT_EQ(DeCours(true, e3), mathsB);
  // But it is still the first class: when B and the TD disagree (the TD personalised to no subject), A's subject.
  p.P.Affecter(cours, td);
  Perso(td, 0);
  p.P.Sejour(e3, td);
  EXPECT_EQ(DeCours(true, e3), mathsA);
}

TEST_F(Matieres, RessourcesDUneAnnulation) {
  // In the order of the cancellation's index (by resource), class-like resources meeting the weeks only.
  EXPECT_EQ(p.R.AnnulationCours->ListeRessourcesDAnnulation(annulation, DomaineAnneeComplete, MasqueClassesEtParties),
            (V{a, b}));
  EXPECT_EQ(p.R.AnnulationCours->ListeRessourcesDAnnulation(annulation, DomaineAnneeComplete, MasqueSalles),
            (V{salle}));
  EXPECT_TRUE(
      p.R.AnnulationCours->ListeRessourcesDAnnulation(annulation, TypeDomaine(), MasqueClassesEtParties).empty());
  EXPECT_TRUE(
      p.R.AnnulationCours->ListeRessourcesDAnnulation(annulation + 1, DomaineAnneeComplete, MasqueTousGenres).empty());
}

}  // namespace
}  // namespace korvo::tests
