#include "tables/MergeSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace korvo {
namespace {

struct Paire {
  int32_t Cle, Ordre;
};

TEST(MergeSort, StableSurDesDonneesVariees) {
  std::mt19937 alea(7);
  for (size_t n : {0u, 1u, 2u, 31u, 32u, 33u, 100u, 1000u, 20000u}) {
    for (int forme = 0; forme < 4; ++forme) {
      std::vector<Paire> v(n);
      for (size_t i = 0; i < n; ++i) {
        int32_t cle = forme == 0   ? static_cast<int32_t>(alea() % 50)
                      : forme == 1 ? static_cast<int32_t>(i)
                      : forme == 2 ? static_cast<int32_t>(n - i)
                                   : static_cast<int32_t>((i / 40) % 2 ? i : n - i) % 97;
        v[i] = {cle, static_cast<int32_t>(i)};
      }
      std::vector<Paire> attendu = v;
      std::stable_sort(attendu.begin(), attendu.end(), [](const Paire& a, const Paire& b) { return a.Cle < b.Cle; });
      TMergeSort<Paire>::Sort(v, [](const Paire& a, const Paire& b) { return a.Cle - b.Cle; });
      for (size_t i = 0; i < n; ++i) {
        ASSERT_EQ(v[i].Cle, attendu[i].Cle) << n << " " << forme;
        ASSERT_EQ(v[i].Ordre, attendu[i].Ordre) << n << " " << forme;
      }
    }
  }
}

TEST(MergeSort, VerificationDeLaPlage) {
  std::vector<int> v{3, 2, 1};
  auto cmp = [](int a, int b) { return a - b; };
  struct Cas {
    int32_t de, a;
    const char* message;
  };
  for (const Cas& c :
       {Cas{2, 1, "fromIndex > toIndex"}, Cas{-1, 2, "fromIndex < 0"}, Cas{0, 4, "toIndex > arrayLen"}}) {
    try {
      TMergeSort<int>::SortRange(v.data(), 3, c.de, c.a, cmp);
      ADD_FAILURE() << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  TMergeSort<int>::SortRange(v.data(), 3, 1, 3, cmp);
  EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
}

TEST(MergeSort, ComparaisonIncoherente) {
  // A comparison that answers at random: merges find their runs out of order.
  std::mt19937 alea(1);
  std::vector<int> v(1000);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
  try {
    TMergeSort<int>::Sort(v, [&](int, int) { return static_cast<int>(alea() % 3) - 1; });
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Comparison method violates its general contract!");
  }
  std::sort(v.begin(), v.end());
  for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], static_cast<int>(i));  // nothing lost or duplicated
}

TEST(MergeSort, LongueurMinimaleDesRuns) {
  EXPECT_EQ(TMergeSortCommun::MinRunLength(31), 31);
  EXPECT_EQ(TMergeSortCommun::MinRunLength(32), 16);
  EXPECT_EQ(TMergeSortCommun::MinRunLength(33), 17);
  EXPECT_EQ(TMergeSortCommun::MinRunLength(64), 16);
  EXPECT_EQ(TMergeSortCommun::MinRunLength(65), 17);
  EXPECT_EQ(TMergeSortCommun::CapaciteTampon(100), 128u);
}

}  // namespace
}  // namespace korvo
