// The value of a place for a course: rows by kind, the estimate and its coefficients, comparison of two places.
#include "planning/placement/ValeurPlaceCours.h"

#include <gtest/gtest.h>

#include "DoublesPlacement.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/placement/Placement.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;

// Each test starts from the coefficients of start-up.
class ValeurPlaceCoursTest : public testing::Test {
 protected:
  void SetUp() override { TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10); }
  void TearDown() override { TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10); }
};

TEST_F(ValeurPlaceCoursTest, CoefficientsDeDemarrage) {
  EXPECT_EQ(TValeurPlaceCours::Coefs(), (TValeurPlaceCours::TypeCoefs{15, 50, 0, 0, 500, -10, 1, 0}));
  TValeurPlaceCours::DeclarerCoefs(1, 2, 3, 4);
  EXPECT_EQ(TValeurPlaceCours::Coefs(), (TValeurPlaceCours::TypeCoefs{2, 1, 0, 0, 3, 4, 1, 0}));
}

TEST_F(ValeurPlaceCoursTest, RepulsionNoteeMaisPasEstimeeEtQualiteDuJourSignee) {
  TValeurPlaceCours v;
  v.AjouterValeur(3, GVP_RepulsionMatiere, De(1, 2));
  EXPECT_EQ(v.Ligne(GVP_RepulsionMatiere)[0], 3);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[0], 0);
  v.AjouterValeur(2, GVP_VoeuxCours, Semaines({1}));
  v.AjouterValeur(-2, GVP_VoeuxCours, Semaines({2}));  // a negative product adds nothing to the estimate
  EXPECT_EQ(v.Ligne(GVP_VoeuxCours)[1], -2);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[0], 100);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[1], 0);

  TypeIntegerParSemaine qualite{};
  qualite[0] = -7;
  qualite[1] = 4;
  qualite[2] = 9;
  v.AjouterValeurs(qualite, GVP_AncienneValeurEvalRess, De(1, 2));
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[0], 93);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[1], 4);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[2], 0);      // week 3 is not in the weeks given
  v.AjouterValeurs(qualite, GVP_RepulsionMatiere, De(1, 3));  // negative coefficient: recorded only
  EXPECT_EQ(v.Ligne(GVP_RepulsionMatiere)[2], 9);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[2], 0);
  v.Clear();
  EXPECT_EQ(v.Ligne(GVP_VoeuxCours)[0], 0);
  EXPECT_EQ(v.Dump(De(1, 52)), "todo");
}

TEST_F(ValeurPlaceCoursTest, ComparaisonEtSaturation) {
  TValeurPlaceCours a, b;
  a.AjouterValeur(1, GVP_VoeuxCours, De(1, 4));      // 50 a week
  b.AjouterValeur(1, GVP_VoeuxRessource, De(3, 6));  // 15 a week
  EXPECT_EQ(a.Comparer(a, b, De(1, 6)), 4 * 15 - 4 * 50);
  EXPECT_EQ(a.Comparer(b, a, Semaines({1})), 50);
  EXPECT_EQ(a.Comparer(a, b, DomaineVide), 0);

  class TAutre : public TValeurPlace {
   public:
    void Clear() override {}
    int32_t Comparer(const TValeurPlace&, const TValeurPlace&, const TypeDomaine&) const override { return 0; }
    std::string Dump(const TypeDomaine&) const override { return {}; }
  } autre;
  EXPECT_THROW(a.Comparer(a, autre, De(1, 2)), EInvalidCast);

  // Huge contributions saturate instead of overflowing.
  TValeurPlaceCours grand;
  grand.AjouterValeur(INT32_MAX, GVP_NbTDMemeDuree, Semaines({1}));
  grand.AjouterValeur(INT32_MAX, GVP_NbTDMemeDuree, Semaines({1}));
  EXPECT_EQ(grand.EstimerAncienneValeur(DomaineVide)[0], INT32_MAX);
  EXPECT_EQ(grand.Ligne(GVP_NbTDMemeDuree)[0], INT32_MAX);
}

}  // namespace
}  // namespace korvo
