// Slots of a day: the minimal spacing around a fixed course (the starts reported with the course, those just far
// enough not), and the room group saturated by fixed courses and by the courses that move with the evaluated one.
#include <gtest/gtest.h>

#include "ContraintesEssai.h"
#include "planning/evaluation/ContraintesCreneaux.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

class ContraintesCreneauxTest : public TEssaiContraintes {};

TEST_F(ContraintesCreneauxTest, EspacementAutourDUnCoursFixe) {
  p.Base->ParametresDemiPension->SetEspacementMinimumProfesseur(2);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof);
  const uint32_t fixe = p.P.Cours(Pose, 10, 1, S::Intervalle(2, 6));
  p.P.Affecter(fixe, prof);
  const std::vector<TClasse> espacement{TMetaContrainteEspacementCours::ClasseStatique()};
  auto eval = Evaluer(espacement, cours);
  struct {
    int32_t Horaire;
    bool Signale;
  } const cas[] = {{5, false},  {6, false}, {7, true},  {8, true},  {9, false},
                   {10, false}, {11, true}, {12, true}, {13, false}};
  for (const auto& k : cas)
    EXPECT_EQ(Semaines(*eval, CoordGrille(0, k.Horaire), _DEspacementCours), k.Signale ? S::Intervalle(2, 6) : S())
        << k.Horaire;
  EXPECT_TRUE(Semaines(*eval, CoordGrille(1, 8), _DEspacementCours).EstVide());
  auto diag = eval->CreerDiagnosticPlace();
  eval->GetDiagnosticPlace(CoordGrille(0, 7), *diag, false);
  ASSERT_EQ(diag->NombreElements(), 1);
  ASSERT_NE(diag->Element(0).InfoGenants, nullptr);
  EXPECT_EQ(diag->Element(0).InfoGenants->Numero, fixe);
  // The classes' spacing is not the teachers'; a group never has one.
  p.Base->ParametresDemiPension->SetEspacementMinimumProfesseur(0);
  EXPECT_TRUE(Evaluer(espacement, cours)->ContraintesAppliquees().empty());
  p.Base->ParametresDemiPension->SetEspacementMinimumClasse(1);
  EXPECT_TRUE(Evaluer(espacement, cours)->ContraintesAppliquees().empty());
  const uint32_t classe = p.P.Ressource(TypeGenreRessource::Classe, "C");
  p.P.Affecter(cours, classe);
  p.P.Affecter(cours, p.P.Ressource(Groupe, "G"));
  auto avecClasse = Evaluer(espacement, cours);
  ASSERT_EQ(avecClasse->ContraintesAppliquees().size(), 1u);
  EXPECT_EQ(static_cast<TContrainteEspacementCours&>(*avecClasse->ContraintesAppliquees()[0]).Espacement(), 1);
}

TEST_F(ContraintesCreneauxTest, GroupeDeSallesSature) {
  const uint32_t groupe = p.P.Ressource(Salle, "G", 0, 2);
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, groupe);
  for (int32_t i = 0; i < 2; ++i) p.P.Affecter(p.P.Cours(Pose, 5, 2, S::Intervalle(1, 4 + i)), groupe);
  const std::vector<TClasse> pic{TMetaContraintePicOccupation::ClasseStatique()};
  auto eval = Evaluer(pic, cours);
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 1u);
  // Slots 5 and 6 hold two courses in weeks 1 to 4, one in week 5: with the course, three over two rooms.
  struct {
    int32_t Horaire;
    S Semaines;
    int32_t Elements;
  } const cas[] = {
      {3, S(), 0}, {4, S::Intervalle(1, 4), 1}, {5, S::Intervalle(1, 4), 1}, {6, S::Intervalle(1, 4), 1}, {7, S(), 0}};
  for (const auto& k : cas) {
    auto diag = eval->CreerDiagnosticPlace();
    eval->GetDiagnosticPlace(CoordGrille(0, k.Horaire), *diag, false);
    EXPECT_EQ(diag->NombreElements(), k.Elements) << k.Horaire;
    EXPECT_EQ(Semaines(*eval, CoordGrille(0, k.Horaire), _DGroupeSature), k.Semaines) << k.Horaire;
  }
  EXPECT_TRUE(Semaines(*eval, CoordGrille(1, 5), _DGroupeSature).EstVide());
  // Needing the group twice, the course alone fills it on every slot: one more course saturates it.
  p.P.Affecter(cours, groupe);
  p.P.Affecter(p.P.Cours(Pose, 7, 1, S::Intervalle(7, 8)), groupe);
  auto deux = Evaluer(pic, cours);
  EXPECT_TRUE(Semaines(*deux, CoordGrille(0, 3), _DGroupeSature).EstVide());
  EXPECT_EQ(Semaines(*deux, CoordGrille(0, 4), _DGroupeSature), S::Intervalle(1, 5));
  // Two saturated runs over different weeks (slot 6, then slot 7): one element each.
  auto diag = deux->CreerDiagnosticPlace();
  deux->GetDiagnosticPlace(CoordGrille(0, 6), *diag, false);
  EXPECT_EQ(diag->NombreElements(), 2);
  EXPECT_EQ(Semaines(*deux, CoordGrille(0, 6), _DGroupeSature), S::Intervalle(1, 5) + S::Intervalle(7, 8));
  // Three times: saturated on its own, anywhere.
  p.P.Affecter(cours, groupe);
  auto trois = Evaluer(pic, cours);
  EXPECT_EQ(Semaines(*trois, CoordGrille(1, 5), _DGroupeSature), S::Intervalle(1, 10));
  trois->GetDiagnosticPlace(CoordGrille(0, 4), *diag, false);
  EXPECT_EQ(diag->NombreElements(), 1);
}

}  // namespace
}  // namespace korvo::tests
