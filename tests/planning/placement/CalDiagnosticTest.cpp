// Symptoms, the diagnosis of a place, and the categories a course gives to the symptoms of a week.
#include "planning/placement/CalDiagnostic.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "DoublesPlacement.h"
#include "planning/placement/DiagnosticPlaceCours.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using essais::TContexteEvalEssai;
using essais::TContexteMasterEssai;

TypeElementDiagnostic ElementCours(TypeSymptome s, const TypeDomaine& d) {
  TypeElementDiagnostic e;
  e.InitPourCours(s, d);
  return e;
}

TEST(CalDiagnosticTest, VoeuxSeulsLaissentLaPlacePossible) {
  TDiagnosticPlaceCours diag(De(1, 52), false);
  EXPECT_TRUE(diag.PlacePossible());
  diag.Ajouter(ElementCours(_DVoeuCours, De(1, 3)));
  diag.Ajouter(ElementCours(_DVoeuRessource, De(2, 9)));
  EXPECT_TRUE(diag.PlacePossible());
  EXPECT_EQ(diag.CategoriserSymptomesSemaine(2), 0);
  diag.Ajouter(ElementCours(_DOccupe, Semaines({40})));
  EXPECT_FALSE(diag.PlacePossible());
  EXPECT_EQ(diag.Symptomes(), (TypeSymptomes{_DVoeuCours, _DVoeuRessource, _DOccupe}));
  EXPECT_EQ(diag.Dump("  "), "  [_DOccupe, _DVoeuCours, _DVoeuRessource]");
  EXPECT_EQ(TypeSymptomes{}.ToString(), "[]");
}

TEST(CalDiagnosticTest, ClearRecreerEtSemainesADiagnostiquer) {
  TDiagnosticPlaceCours diag(De(1, 10), false);
  EXPECT_FALSE(diag.Complet());
  diag.ClearPourDomaine(DomaineVide);
  EXPECT_TRUE(diag.Complet());
  diag.Clear();
  EXPECT_EQ(diag.DomaineDiag(), De(1, 10));
  for (int i = 0; i < 12; ++i) diag.Ajouter(ElementCours(_DPauses, Semaines({i + 1})));
  const int32_t capacite = diag.CapaciteElements();
  EXPECT_EQ(capacite, 20);
  diag.SetAvecRessourcesCousines(true);
  diag.Recreer(De(20, 30));
  EXPECT_EQ(diag.NombreElements(), 0);
  EXPECT_EQ(diag.CapaciteElements(), capacite);  // kept
  EXPECT_TRUE(diag.Symptomes().EstVide());
  EXPECT_EQ(diag.DomaineInitial(), De(20, 30));
  EXPECT_EQ(diag.DomaineDiag(), De(20, 30));
  EXPECT_FALSE(diag.AvecRessourcesCousines());
}

TEST(CalDiagnosticTest, HorsGrilleSymptomesParSemaineEtGenants) {
  TDiagnosticPlaceCours diag(Semaines({5}), false);
  diag.SetSymptomeHorsGrille();
  ASSERT_EQ(diag.NombreElements(), 1);
  EXPECT_EQ(diag.Element(0).Domaine, DomaineAnneeComplete);
  EXPECT_TRUE(diag.Element(0).EstSymptomeCours());
  EXPECT_EQ(diag.Element(0).Symptome, _DHorsGrille);

  diag.Clear();
  const int32_t a = diag.Ajouter(ElementCours(_DIndispoCours, Semaines({9, 11})));
  diag.Ajouter(ElementCours(_DJourFerie, Semaines({10})));
  EXPECT_EQ(diag.TousSymptomes(10), TypeSymptomes{_DJourFerie});
  EXPECT_EQ(diag.TousSymptomes(11), TypeSymptomes{_DIndispoCours});
  EXPECT_TRUE(diag.TousSymptomes(12).EstVide());

  diag.AjouterGenant(-1, 7, Semaines({9}), 1);
  diag.AjouterGenant(5, 7, Semaines({9}), 1);  // no element there
  diag.AjouterGenant(a, 7, Semaines({9}), 1);
  diag.AjouterGenant(a, 8, Semaines({11}), 2);
  const TypeElementDiagnostic& e = diag.Element(a);
  EXPECT_EQ(e.NombreGenants, 2);
  ASSERT_NE(e.InfoGenants, nullptr);
  EXPECT_EQ(e.InfoGenants->Numero, 8u);
  EXPECT_EQ(e.InfoGenants->Contribution, 2);
  EXPECT_EQ(e.InfoGenants->InfoSuivante->Numero, 7u);
  EXPECT_EQ(e.InfoGenants->InfoSuivante->InfoSuivante, nullptr);
  // A copy added to a diagnosis never brings its obstructions along.
  TDiagnosticPlaceCours autre(De(1, 52), false);
  EXPECT_EQ(autre.Element(autre.Ajouter(e)).InfoGenants, nullptr);
}

TEST(CalDiagnosticTest, CousinagesDesElements) {
  TContexteMasterEssai m(5, 12);
  TContexteEvalEssai ctx(m, 1, 1);
  auto* r = ctx.AjouterRessource(4);
  auto* cousine = ctx.Cousine(9);
  TCousinage* c = ctx.CreerCousinage(r, 30, TypeDependanceCousinage::cFixe, {1, 2}, 1, De(1, 6), De(2, 3), {}, cousine);
  TCousinage* sansRessource = ctx.CreerCousinage(r, 31, TypeDependanceCousinage::cFixe, {1, 2}, 1, De(1, 6), De(4, 5));
  sansRessource->RessourceEvaluee = nullptr;

  TDiagnosticPlaceCours diag(De(1, 52), false);
  const int32_t p = diag.AjouterCousinageSurDomaine(_DOccupe, *c, Semaines({2}));
  EXPECT_EQ(diag.Element(p).Ressource, r);
  EXPECT_TRUE(diag.Element(p).RessourcesCousines.EstVide());
  EXPECT_EQ(diag.Element(p).NombreGenants, 1);
  EXPECT_EQ(diag.Element(p).InfoGenants->Numero, 30u);
  EXPECT_EQ(diag.Element(p).InfoGenants->Domaine, Semaines({2}));
  diag.SetAvecRessourcesCousines(true);
  diag.AjouterCousinageMemeJour(_DOccupeVerrouille, *c);
  EXPECT_EQ(diag.Element(1).Domaine, De(2, 3));
  EXPECT_TRUE(diag.Element(1).RessourcesCousines.Contains(cousine));
  diag.AjouterCousinageMemeJour(_DOccupe, *sansRessource);
  EXPECT_TRUE(diag.Element(2).EstSymptomeCours());
  EXPECT_EQ(diag.TousElements().size(), 3u);
}

TEST(CalDiagnosticTest, CategoriesDesSymptomesDUnCours) {
  // The category of each symptom alone, for an automatic and a manual placement.
  const int32_t attendues[NombreSymptomes] = {0, 2, 4, 2, 4, 4, 2, 1, 2, 0, 0, 1, 1, 1,
                                              2, 3, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1};
  const TDiagnosticPlaceCours automatique(De(1, 52), false), manuel(De(1, 52), true);
  for (int32_t s = 0; s < NombreSymptomes; ++s) {
    const TypeSymptomes seul{static_cast<TypeSymptome>(s)};
    EXPECT_EQ(automatique.CategoriserSymptomes(seul), attendues[s]) << NomSymptome(static_cast<TypeSymptome>(s));
    EXPECT_EQ(manuel.CategoriserSymptomes(seul), s == _DOccupeVerrouilleSouple ? 4 : attendues[s])
        << NomSymptome(static_cast<TypeSymptome>(s));
  }
  EXPECT_EQ(automatique.CategoriserSymptomes({_DJourFerie, _DPauses}), 3);
  EXPECT_EQ(automatique.CategoriserSymptomes({_DJourFerie, _DOccupeVerrouille}), 4);
  EXPECT_EQ(automatique.CategoriserSymptomes({_DJourFerie, _DOccupe}), 3);
  EXPECT_EQ(automatique.CategoriserSymptomes({_DVoeuCours, _DVoeuRessource}), 0);
  EXPECT_EQ(automatique.CategoriserSymptomes({}), 0);
  EXPECT_EQ(automatique.CategorieNonForcable(), 4);
  EXPECT_EQ(NomSymptome(_DPauses), "_DPauses");
}

// The categories of a set of weeks in one pass against the week-by-week ones, over random elements whose weeks
// overlap (stray bits outside 1..52 included), for both kinds of placement; the entries outside the set stay.
TEST(CalDiagnosticTest, CategoriesDeToutesLesSemainesEnUnePasse) {
  std::mt19937_64 alea(4242);
  for (int32_t cas = 0; cas < 2000; ++cas) {
    TDiagnosticPlaceCours diag(DomaineAnneeComplete, cas % 2 == 1);
    const int32_t nombre = static_cast<int32_t>(alea() % 12);
    for (int32_t i = 0; i < nombre; ++i) {
      const auto symptome = static_cast<TypeSymptome>(alea() % NombreSymptomes);
      uint64_t bits = alea();
      if (alea() % 2) bits &= alea() & alea();  // sparser weeks
      diag.Ajouter(ElementCours(symptome, TypeDomaine::DepuisValeur(bits)));
    }
    const TypeDomaine demandees = TypeDomaine::DepuisValeur(alea() | alea());
    std::array<TypeCategorieSymptome, 53> categories;
    categories.fill(CategorieNonEvaluee);
    diag.CategoriserSemaines(demandees, categories);
    for (int32_t w = 0; w <= 52; ++w) {
      const TypeCategorieSymptome attendue =
          w >= 1 && demandees.Contient(w) ? diag.CategoriserSymptomesSemaine(w) : CategorieNonEvaluee;
      ASSERT_EQ(categories[static_cast<size_t>(w)], attendue) << "cas " << cas << ", semaine " << w;
    }
  }
}

TEST(CalDiagnosticTest, EnsemblesDeCategories) {
  TypeCategoriesSymptomes c;
  EXPECT_EQ(c.PlusHaute(), CategorieNonEvaluee);
  c.Ajouter(2);
  c.Ajouter(0);
  EXPECT_EQ(c.PlusHaute(), 2);
  c.Ajouter(255);
  EXPECT_EQ(c.PlusHaute(), 255);
  EXPECT_TRUE(c.Contient(0));
  EXPECT_FALSE(c.Contient(1));
}

}  // namespace
}  // namespace korvo
