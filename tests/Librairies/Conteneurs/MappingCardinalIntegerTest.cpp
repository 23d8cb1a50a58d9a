// The mapping record: slot reuse, reverse lookup, orders, copies and snapshot iterators.
#include <gtest/gtest.h>

#include <vector>

#include "Librairies/Conteneurs/MappingCardinalInteger.h"

namespace korvo {
namespace {

template <class It>
auto Parcourir(It&& it) {
  std::vector<decltype(it->Current())> v;
  for (auto x : *it) v.push_back(x);
  return v;
}

TEST(MappingCardinalIntegerTest, ValeurNulleStockeeEtEmplacementReutilise) {
  TMappingCardinalInteger m;
  m.Init(false);
  m.SetValue(7, 0);
  EXPECT_TRUE(m.HasKey(7));
  EXPECT_EQ(m.GetValue(7), 0);
  EXPECT_EQ(m.GetValue(8), 0);
  EXPECT_EQ(m.IndexOf(8), -1);
  int32_t v = 42;
  EXPECT_FALSE(m.TryGetValue(8, v));
  EXPECT_EQ(v, 42);

  TMappingCardinalInteger r;
  r.Init(true);
  r.SetValue(1, 5);
  r.DelKey(1);
  r.SetValue(2, 6);
  EXPECT_EQ(r.NbAssocs, 1);
  EXPECT_EQ(r.Count(), 1);
  EXPECT_EQ(r.GetValue(2), 6);
  EXPECT_FALSE(r.HasValue(5));
}

TEST(MappingCardinalIntegerTest, RechercheInverseEtOrdres) {
  TMappingCardinalInteger m;
  m.Init(true);
  m.SetValue(3, 9);
  m.SetValue(1, 9);
  m.SetValue(4294967295u, -1);
  m.SetValue(2, 1);
  uint32_t k = 0;
  ASSERT_TRUE(m.HasValue(9, k));
  EXPECT_EQ(k, 1u);
  EXPECT_EQ(Parcourir(m.Values(true, false)), (std::vector<int32_t>{-1, 1, 9, 9}));
  EXPECT_EQ(Parcourir(m.Keys(true, false)), (std::vector<uint32_t>{4294967295u, 2, 1, 3}));
  EXPECT_EQ(Parcourir(m.Keys(false, false)), (std::vector<uint32_t>{1, 2, 3, 4294967295u}));
  EXPECT_EQ(Parcourir(m.Keys(false, true)), (std::vector<uint32_t>{4294967295u, 3, 2, 1}));
  // Replacing a value moves the pair in the value order.
  m.SetValue(2, 100);
  EXPECT_EQ(Parcourir(m.Values(true, false)), (std::vector<int32_t>{-1, 9, 9, 100}));
  EXPECT_EQ(m.KeyOfIndex(3, true), 2u);
  EXPECT_EQ(m.ValueOfIndex(0, false), 9);

  TMappingCardinalInteger sans;
  sans.Init(false);
  sans.SetValue(5, -3);
  sans.SetValue(2, 8);
  EXPECT_EQ(Parcourir(sans.Keys(true, false)), (std::vector<uint32_t>{2, 5}));  // falls back to key order
}

TEST(MappingCardinalIntegerTest, CopiesEtIterateursGardentLeurInstantane) {
  TMappingCardinalInteger m;
  m.Init(true);
  m.SetValue(1, 10);
  m.SetValue(2, 20);
  TMappingCardinalInteger copie = m;
  auto it = m.Keys(false, false);
  m.DelKey(1);
  m.SetValue(2, 25);
  EXPECT_EQ(copie.Count(), 2);
  EXPECT_EQ(copie.GetValue(2), 20);
  EXPECT_EQ(Parcourir(it), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(m.Count(), 1);

  TMappingCardinalInteger a;
  a.Assign(copie);
  copie.SetValue(3, 30);
  EXPECT_FALSE(a.HasKey(3));
  EXPECT_TRUE(a.HasValue(20));
  EXPECT_TRUE(a.AvecLookupInverse);
  a.Clear();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_FALSE(a.HasKey(1));
}

}  // namespace
}  // namespace korvo
