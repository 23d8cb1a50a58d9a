#include "serialisation/Valeurs/Duree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvo {
namespace {

TEST(Duree, CentiemesDHeureDonnentDesMinutesExactes) {
  struct Cas {
    int32_t centiemes;
    int32_t secondes;
  };
  // Every two-decimal value that stands for whole minutes: 0.02 h = 1 min, 0.03 h = 2, 0.05 h = 3, ...
  for (const Cas& c : {Cas{0, 0}, Cas{2, 60}, Cas{3, 120}, Cas{5, 180}, Cas{7, 240}, Cas{8, 300}, Cas{10, 360},
                       Cas{50, 1800}, Cas{100, 3600}, Cas{152, 5460}, Cas{-2, -60}}) {
    const TypeDuree d = TypeDuree::DepuisCentiemesDHeure(c.centiemes);
    EXPECT_EQ(d.EnEntier(86400), c.secondes) << c.centiemes;
    EXPECT_TRUE(d == TypeDuree::DepuisEntier(c.secondes, 86400)) << c.centiemes;
  }
  EXPECT_TRUE(TypeDuree::DepuisCentiemesDHeure(50.0) == TypeDuree::DepuisEntier(30, 1440));
  // Out of range and NaN come back unchanged (in days).
  EXPECT_TRUE(TypeDuree::DepuisCentiemesDHeure(std::nan("")).EstNAN());
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisCentiemesDHeure(1e12).FValeur, 1e12 / 2400);
}

TEST(Duree, ConversionsEtOperations) {
  EXPECT_EQ(TypeDuree::UnJour().EnEntier(1440), 1440);
  EXPECT_EQ(TypeDuree::DepuisEntier(90, 1440).EnEntier(86400000), 5400000);
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisNombre(1.5, 24).EnNombre(1440), 90.0);
  TypeDuree d = TypeDuree::DepuisEntier(1, 24);
  d.Inc(TypeDuree::DepuisEntier(1, 24));
  EXPECT_TRUE(d == TypeDuree::DepuisEntier(2, 24));
  d.Dec(TypeDuree::DepuisEntier(3, 24));
  EXPECT_TRUE(d < TypeDuree::Zero());
  EXPECT_TRUE(-d > 0.0);
  EXPECT_DOUBLE_EQ(TypeDuree::UnJour() / TypeDuree::DepuisEntier(1, 24), 24.0);
  EXPECT_TRUE(TypeDuree::UnJour() / 24.0 == TypeDuree::DepuisEntier(1, 24));
  EXPECT_TRUE(2.0 * TypeDuree::UnJour() == TypeDuree(2.0));
  EXPECT_DOUBLE_EQ(0.5 + TypeDuree::UnJour(), 1.5);
  EXPECT_TRUE(TypeDuree(std::numeric_limits<double>::infinity()).EstInfinie());
}

TEST(Duree, DivParZeroEtPartieEntiere) {
  EXPECT_EQ(div(TypeDuree::UnJour(), TypeDuree::Zero()), 2147483647);
  EXPECT_EQ(div(TypeDuree::UnJour(), TypeDuree::DepuisEntier(7, 24)), 3);
  // One period taken three times in floating point still divides exactly.
  const TypeDuree p = TypeDuree::DepuisEntier(1, 24) / 60.0;
  EXPECT_EQ(div(p + p + p, p), 3);
}

TEST(Duree, ComparaisonAvecTolerance) {
  const TypeDuree a(1.0);
  EXPECT_EQ(a.ComparerAvec(1.0 + 5e-13), 0);
  EXPECT_EQ(a.ComparerAvec(1.0 + 1e-11), -1);
  EXPECT_EQ(TypeDuree(0).ComparerAvec(5e-13), 0);
  EXPECT_EQ(TypeDuree(0).ComparerAvec(-2e-12), 1);
  EXPECT_TRUE(1.0 <= a && 1.0 >= a && !(1.0 < a) && a != 2.0);
  // The sorted-list comparer: identical bits equal, otherwise the tolerance decides.
  auto comparer = TComparerDuree::GetComparateur();
  EXPECT_EQ(comparer(TypeDuree(0.5), TypeDuree(0.5)), 0);
  EXPECT_EQ(comparer(TypeDuree(0.5), TypeDuree(0.5 + 1e-14)), 0);
  EXPECT_EQ(comparer(TypeDuree(0.4), TypeDuree(0.5)), -1);
  EXPECT_EQ(comparer(TypeDuree(std::nan("")), TypeDuree(std::nan(""))), 0);
}

}  // namespace
}  // namespace korvo
