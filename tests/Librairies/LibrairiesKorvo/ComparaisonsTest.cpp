#include "Librairies/LibrairiesKorvo/Comparaisons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace korvo {
namespace {

TEST(ComparaisonsTest, Nombres) {
  int32_t r = 7;
  EXPECT_TRUE(ComparerEntiers(-1, 1, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerEntiers(3, 3, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerCardinaux(4294967295u, 1, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerOctets(200, 100, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerReels(1.5, 2.5, r));
  EXPECT_EQ(r, -1);
  const uint8_t a[] = {1, 2, 0x80}, b[] = {1, 2, 0x7F};
  EXPECT_TRUE(ComparerMemoire(a, b, 3, r));
  EXPECT_EQ(r, 1);
  EXPECT_FALSE(ComparerMemoire(a, b, 2, r));
  EXPECT_EQ(r, 0);
}

TEST(ComparaisonsTest, ReelsAvecTolerance) {
  int32_t r = 7;
  EXPECT_FALSE(ComparerReelsTolerance(0.1 + 0.2, 0.3, r));
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(ComparerReelsTolerance(0.0, 5e-16, r));  // absolute floor of 1E-15
  EXPECT_TRUE(ComparerReelsTolerance(1.0, 1.0 + 1e-12, r));
  EXPECT_EQ(r, -1);
  EXPECT_TRUE(ComparerReelsTolerance(1e6, 1e6 - 1e-6, r));
  EXPECT_EQ(r, 1);
}

struct CasTexte {
  std::string a, b;
  int casse, sansCasse, triTexte;
};

TEST(ComparaisonsTest, TextesEnCollationFrancaise) {
  const std::vector<CasTexte> cas = {
      {"abc", "abc", 0, 0, 0},       {"a", "B", -1, -1, -1},  // letters before case
      {"a", "A", -1, 0, 0},                                   // lower case first, equal without case
      {"été", "etz", -1, -1, -1},                             // accent weighs after the letters
      {"é", "e", 1, 1, 1},           {"zebre", "École", 1, 1, 1},
      {"co-op", "cooa", 1, 1, -1},    // word sort: the hyphen weighs last; string sort: a symbol
      {"co-op", "coop", -1, -1, -1},  // equal letters: the hyphen decides, but never equality
  };
  for (const CasTexte& c : cas) {
    int32_t r = 7;
    EXPECT_EQ(ComparerChaines(c.a, c.b, r), c.casse != 0) << c.a << " / " << c.b;
    EXPECT_EQ(r, c.casse) << c.a << " / " << c.b;
    ComparerChainesSansCasse(c.a, c.b, r);
    EXPECT_EQ(r, c.sansCasse) << c.a << " / " << c.b;
    ComparerChainesTriTexte(c.a, c.b, r);
    EXPECT_EQ(r, c.triTexte) << c.a << " / " << c.b;
  }
}

TEST(ComparaisonsTest, CollationDepuisPlusieursThreads) {
  std::vector<std::thread> threads;
  std::vector<int32_t> resultats(4, 7);
  for (size_t i = 0; i < resultats.size(); ++i)
    threads.emplace_back([&, i] {
      for (int k = 0; k < 200; ++k) ComparerChainesSansCasse("été", "ETZ", resultats[i]);
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(resultats, (std::vector<int32_t>(4, -1)));
}

}  // namespace
}  // namespace korvo
