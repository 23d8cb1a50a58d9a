// The threshold constraints: the daily maximum of a teacher with the contributing courses named, a maximum below
// the course's duration, a class not counting its parts, the weekly maxima, incompatible subjects (a subject
// without daily maximum paired with itself), the subject's daily maximum and its repulsion, and the constraint
// dropped when no course contributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "ContraintesEssai.h"
#include "planning/evaluation/ContraintesOccupation.h"
#include "planning/evaluation/ContraintesSeuil.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationMatieres.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class ContraintesSeuilTest : public TEssaiContraintes {
 protected:
  // A course placed at APlace for weeks 1 to 10, of a subject, given to a resource.
  uint32_t Fixe(uint32_t ARessource, int32_t APlace, int32_t ADuree, uint32_t AMatiere = 0) {
    const uint32_t c = p.P.Cours(Pose, APlace, ADuree, S::Intervalle(1, 10), CoursSimple, AMatiere);
    p.P.Affecter(c, ARessource);
    return c;
  }
  uint32_t AEvaluer(uint32_t ARessource, int32_t ADuree, uint32_t AMatiere = 0) {
    const uint32_t c = p.P.Cours(APoser, 110, ADuree, S::Intervalle(1, 10), CoursSimple, AMatiere);
    p.P.Affecter(c, ARessource);
    return c;
  }
  // The obstructions of the first element of ASymptome: (course, contribution, weeks), by course.
  static std::vector<std::tuple<uint32_t, int32_t, S>> Genants(TEvaluation& AEval, const TypeCoordGrille& ACoord,
                                                               TypeSymptome ASymptome) {
    auto diag = AEval.CreerDiagnosticPlace();
    AEval.GetDiagnosticPlace(ACoord, *diag, false);
    std::vector<std::tuple<uint32_t, int32_t, S>> r;
    for (const TypeElementDiagnostic& e : diag->TousElements())
      if (e.Symptome == ASymptome) {
        for (const TInfoGenant* g = e.InfoGenants; g; g = g->InfoSuivante)
          r.emplace_back(g->Numero, g->Contribution, g->Domaine);
        break;
      }
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    return r;
  }
  uint32_t Matiere(int32_t AMaxJour, int32_t AMaxHebdo) {
    const uint32_t m = p.P.Matiere("M" + std::to_string(++nbMatieres));
    TypeMatiere c = *p.Base->XiMatiere->Contenu(m);
    c.MaxHeuresJour = AMaxJour;
    c.MaxHeuresHebdo = AMaxHebdo;
    p.Base->XiMatiere->Modifier(m, c);
    return m;
  }
  const std::vector<TClasse> jourRessource{TMetaContrainteMaxHoraireJourRessource::ClasseStatique()};
  int32_t nbMatieres = 0;
};

TEST_F(ContraintesSeuilTest, MaximumJournalierDuProfesseurNommeLesCours) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  ChangerRessource(prof, [](TypeRessource& r) { r.MaxHeuresJour = 8; });
  const uint32_t cours = AEvaluer(prof, 2);
  // Tuesday: 6 slots in three courses.
  const uint32_t a = Fixe(prof, 22, 2), b = Fixe(prof, 26, 2), c = Fixe(prof, 36, 2);
  EXPECT_TRUE(Semaines(*Evaluer(jourRessource, cours), CoordGrille(1, 8), _DMaxHeureJourRessource).EstVide());
  const uint32_t d = Fixe(prof, 40, 1);
  auto eval = Evaluer(jourRessource, cours);
  EXPECT_EQ(Semaines(*eval, CoordGrille(1, 8), _DMaxHeureJourRessource), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(2, 8), _DMaxHeureJourRessource).EstVide());
  const S w = S::Intervalle(1, 10);
  EXPECT_EQ(Genants(*eval, CoordGrille(1, 8), _DMaxHeureJourRessource),
            (std::vector<std::tuple<uint32_t, int32_t, S>>{{a, 2, w}, {b, 2, w}, {c, 2, w}, {d, 1, w}}));
}

TEST_F(ContraintesSeuilTest, MaximumInferieurALaDureeRamenéAZero) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  ChangerRessource(prof, [](TypeRessource& r) { r.MaxHeuresJour = 1; });
  const uint32_t cours = AEvaluer(prof, 2);
  Fixe(prof, 44 + 20, 1);  // Wednesday, slot 20
  auto eval = Evaluer(jourRessource, cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  EXPECT_EQ(static_cast<TContrainteSeuilStd&>(*eval->ContraintesAppliquees()[0]).Seuil(), -1);
  EXPECT_EQ(Semaines(*eval, CoordGrille(2, 0), _DMaxHeureJourRessource), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(1, 0), _DMaxHeureJourRessource).EstVide());
}

TEST_F(ContraintesSeuilTest, SansCoursContributeurLaContrainteTombe) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  ChangerRessource(prof, [](TypeRessource& r) {
    r.MaxHeuresJour = 4;
    r.MaxHeuresHebdo = 10;
  });
  const uint32_t cours = AEvaluer(prof, 2);
  EXPECT_TRUE(Evaluer(jourRessource, cours)->ContraintesAppliquees().empty());
  // Without a maximum nothing is generated at all.
  const uint32_t autre = p.P.Ressource(Professeur, "Q");
  Fixe(autre, 22, 2);
  EXPECT_TRUE(Evaluer(jourRessource, AEvaluer(autre, 2))->ContraintesAppliquees().empty());
}

TEST_F(ContraintesSeuilTest, LaClasseNeCompteQueSesCoursEtLeMaximumHebdomadaire) {
  const auto c = p.Classe("C");
  ChangerRessource(c.Classe, [](TypeRessource& r) {
    r.MaxHeuresJour = 4;
    r.MaxHeuresHebdo = 6;
  });
  const uint32_t cours = AEvaluer(c.Classe, 2);
  Fixe(c.Partie1, 22, 3);
  const std::vector<TClasse> deux{TMetaContrainteMaxHoraireJourRessource::ClasseStatique(),
                                  TMetaContrainteMaxHoraireSemaineRessource::ClasseStatique()};
  EXPECT_TRUE(Evaluer(deux, cours)->ContraintesAppliquees().empty());
  Fixe(c.Classe, 30, 3);  // Tuesday
  auto eval = Evaluer(deux, cours);
  EXPECT_EQ(eval->ContraintesAppliquees().size(), 2u);
  EXPECT_EQ(Semaines(*eval, CoordGrille(1, 0), _DMaxHeureJourRessource), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(2, 0), _DMaxHeureJourRessource).EstVide());
  // The week holds 3 of 6: 3 + 2 fits; one more course of 2 on Friday takes it over, on every day.
  EXPECT_TRUE(Semaines(*eval, CoordGrille(2, 0), _DMaxHeureHebdoRessource).EstVide());
  Fixe(c.Classe, 88, 2);
  eval = Evaluer(deux, cours);
  for (int32_t j = 0; j < 5; ++j)
    EXPECT_EQ(Semaines(*eval, CoordGrille(j, 3), _DMaxHeureHebdoRessource), S::Intervalle(1, 10)) << j;
  // A part counts its class's courses.
  ChangerRessource(c.Partie1, [](TypeRessource& r) { r.MaxHeuresJour = 4; });
  EXPECT_EQ(Semaines(*Evaluer(jourRessource, AEvaluer(c.Partie1, 2)), CoordGrille(1, 0), _DMaxHeureJourRessource),
            S::Intervalle(1, 10));
}

TEST_F(ContraintesSeuilTest, MatiereIncompatibleAvecElleMemeSansMaximumJournalier) {
  const auto c = p.Classe("C");
  const uint32_t m = Matiere(0, 0), autre = Matiere(0, 0);
  p.Base->XiRelationMatieres->CreerArticle(TypeRelationMatieres{0, m, m});
  const uint32_t cours = AEvaluer(c.Classe, 1, m);
  const uint32_t fixe = Fixe(c.Partie1, 22 + 15, 1, m);  // Tuesday, a part's course counts here
  Fixe(c.Classe, 44, 1, autre);                          // Wednesday, another subject
  const std::vector<TClasse> incompatibles{TMetaContrainteIncompatibiliteMatiere::ClasseStatique()};
  auto eval = Evaluer(incompatibles, cours);
  EXPECT_EQ(Semaines(*eval, CoordGrille(1, 2), _DMatieresIncompatibles), S::Intervalle(1, 10));
  EXPECT_EQ(Genants(*eval, CoordGrille(1, 2), _DMatieresIncompatibles),
            (std::vector<std::tuple<uint32_t, int32_t, S>>{{fixe, 1, S::Intervalle(1, 10)}}));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(2, 2), _DMatieresIncompatibles).EstVide());
  // With a daily maximum the subject is no longer paired with itself: the daily maximum decides.
  TypeMatiere mc = *p.Base->XiMatiere->Contenu(m);
  mc.MaxHeuresJour = 3;
  p.Base->XiMatiere->Modifier(m, mc);
  EXPECT_TRUE(Evaluer(incompatibles, cours)->ContraintesAppliquees().empty());
  // A teacher is never watched by the subject constraints.
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  EXPECT_TRUE(Evaluer(incompatibles, AEvaluer(prof, 1, m))->ContraintesAppliquees().empty());
}

TEST_F(ContraintesSeuilTest, MaximaDeLaMatiereEtRepulsion) {
  const auto c = p.Classe("C");
  const uint32_t m = Matiere(3, 5);
  const uint32_t cours = AEvaluer(c.Classe, 2, m);
  const uint32_t fixe = Fixe(c.Classe, 44 + 4, 2, m);  // Wednesday
  Fixe(c.Classe, 66, 2, Matiere(0, 0));                // Thursday, another subject
  const std::vector<TClasse> matiere{TMetaContrainteMaxHoraireJourMatiere::ClasseStatique(),
                                     TMetaContrainteMaxHoraireSemaineMatiere::ClasseStatique()};
  auto eval = Evaluer(matiere, cours, 5, true);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 2u);
  // Daily: 2 placed + 2 > 3; weekly: 2 + 2 ≤ 5.
  EXPECT_EQ(Semaines(*eval, CoordGrille(2, 10), _DMaxHeureJourMatiere), S::Intervalle(1, 10));
  EXPECT_TRUE(Semaines(*eval, CoordGrille(3, 10), _DMaxHeureJourMatiere).EstVide());
  EXPECT_TRUE(Semaines(*eval, CoordGrille(2, 10), _DMaxHeureHebdoMatiere).EstVide());
  // Repulsion: duration × 5 days on Wednesday, the duration on Tuesday and Thursday, nothing further.
  const auto* jour = dynamic_cast<TContrainteMaxHoraireJourMatiere*>(eval->ContraintesAppliquees()[0].get());
  ASSERT_NE(jour, nullptr);
  ASSERT_NE(jour->SemainesRepulsivesParPlace(), nullptr);
  struct {
    int32_t Jour, Valeur;
  } const cas[] = {{0, 0}, {1, 2}, {2, 10}, {3, 2}, {4, 0}};
  for (const auto& k : cas) {
    TValeurPlaceCours valeur;
    eval->GetValeurPlace(CoordGrille(k.Jour, 7), valeur, false);
    EXPECT_EQ(valeur.Ligne(GVP_RepulsionMatiere)[0], k.Valeur) << k.Jour;
    EXPECT_EQ(valeur.Ligne(GVP_RepulsionMatiere)[9], k.Valeur) << k.Jour;
    EXPECT_EQ(valeur.Ligne(GVP_RepulsionMatiere)[10], 0) << k.Jour;
  }
  // A second placed course of the subject takes the week over (2 + 2 + 2 > 5).
  Fixe(c.Classe, 4, 2, m);
  eval = Evaluer(matiere, cours);
  EXPECT_EQ(Semaines(*eval, CoordGrille(4, 10), _DMaxHeureHebdoMatiere), S::Intervalle(1, 10));
  EXPECT_EQ(Genants(*eval, CoordGrille(4, 10), _DMaxHeureHebdoMatiere).size(), 2u);
  (void)fixe;
}

// Where the placed course is already a direct obstruction (the places overlapping it), it neither counts towards the
// daily maximum nor repels; the other places of its day share one sum.
TEST_F(ContraintesSeuilTest, LesPlacesChevauchantLeCoursPlaceNeLeComptentPas) {
  const auto c = p.Classe("C");
  const uint32_t m = Matiere(3, 0);
  const uint32_t cours = AEvaluer(c.Classe, 2, m);
  Fixe(c.Classe, 44 + 4, 2, m);  // Wednesday, slots 4 and 5
  const std::vector<TClasse> generateurs{TMetaContrainteSuperposition::ClasseStatique(),
                                         TMetaContrainteMaxHoraireJourMatiere::ClasseStatique()};
  auto eval = Evaluer(generateurs, cours, 5, true);
  struct {
    int32_t Horaire;
    bool Chevauche;
  } const cas[] = {{2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {10, false}};
  for (const auto& k : cas) {
    EXPECT_EQ(Semaines(*eval, CoordGrille(2, k.Horaire), _DMaxHeureJourMatiere).EstVide(), k.Chevauche) << k.Horaire;
    EXPECT_EQ(Semaines(*eval, CoordGrille(2, k.Horaire), _DOccupe).EstVide(), !k.Chevauche) << k.Horaire;
    TValeurPlaceCours valeur;
    eval->GetValeurPlace(CoordGrille(2, k.Horaire), valeur, false);
    EXPECT_EQ(valeur.Ligne(GVP_RepulsionMatiere)[0], k.Chevauche ? 0 : 10) << k.Horaire;
  }
}

}  // namespace
}  // namespace korvo::tests
