#include "Librairies/Conteneurs/Ensembles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvo {
namespace {

TypeEnsembleCardinal E(std::vector<uint32_t> v) {
  TypeEnsembleCardinal e;
  e.AddNotSorted(v);
  return e;
}

TEST(EnsemblesTest, AjoutsGardentLOrdreSansDoublons) {
  TypeEnsembleCardinal e;
  EXPECT_TRUE(e.Add(5));
  EXPECT_TRUE(e.Add(3));
  EXPECT_FALSE(e.Add(5));
  EXPECT_TRUE(e.Add(9));
  EXPECT_TRUE(e.IsEqual({3, 5, 9}));
  int32_t p = -1;
  EXPECT_FALSE(e.Dichotomy(4, p, 0));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(e.Dichotomy(10, p, 0));
  EXPECT_EQ(p, 3);
  EXPECT_TRUE(e.FindPos(9, p));
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(TypeEnsembleCardinal().Contains(0));
  e.Add(4294967295u);
  EXPECT_EQ(e.GetValVerifiee(-1), 4294967295u);
  EXPECT_THROW(e.GetValVerifiee(4), ERangeError);
}

struct CasOperateurs {
  std::vector<uint32_t> a, b, uni, inter, diff, xorr;
};

TEST(EnsemblesTest, UnionIntersectionDifference) {
  const std::vector<CasOperateurs> cas = {
      {{}, {}, {}, {}, {}, {}},
      {{1, 2}, {}, {1, 2}, {}, {1, 2}, {1, 2}},
      {{}, {1}, {1}, {}, {}, {1}},
      {{1, 2}, {2, 3}, {1, 2, 3}, {2}, {1}, {1, 3}},
      {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {}, {}},
      {{1, 3, 5, 7}, {2, 3, 6, 7, 8}, {1, 2, 3, 5, 6, 7, 8}, {3, 7}, {1, 5}, {1, 2, 5, 6, 8}},
      {{4294967295u}, {0, 4294967295u}, {0, 4294967295u}, {4294967295u}, {}, {0}},
  };
  for (const CasOperateurs& c : cas) {
    const TypeEnsembleCardinal a = E(c.a), b = E(c.b);
    EXPECT_TRUE((a + b).IsEqual(c.uni));
    EXPECT_TRUE((a * b).IsEqual(c.inter));
    EXPECT_TRUE((a - b).IsEqual(c.diff));
    EXPECT_TRUE((a ^ b).IsEqual(c.xorr));
    EXPECT_EQ(a.Intersects(b), !c.inter.empty());

    TypeEnsembleCardinal x = a;
    EXPECT_EQ(x.Add(b), static_cast<int32_t>(c.uni.size() - c.a.size()));
    EXPECT_TRUE(x.IsEqual(c.uni));
    x = a;
    EXPECT_EQ(x.Remove(b), static_cast<int32_t>(c.a.size() - c.diff.size()));
    EXPECT_TRUE(x.IsEqual(c.diff));
    x = a;
    x.Intersect(b);
    EXPECT_TRUE(x.IsEqual(c.inter));
    EXPECT_TRUE(a.IsEqual(c.a));  // operands untouched
  }
}

TEST(EnsemblesTest, Inclusions) {
  const TypeEnsembleCardinal vide, un = E({1}), deux = E({2}), unDeux = E({1, 2});
  EXPECT_TRUE(vide <= un);
  EXPECT_TRUE(vide < un);
  EXPECT_FALSE(un < un);
  EXPECT_TRUE(un <= un);
  EXPECT_TRUE(unDeux >= deux);
  EXPECT_TRUE(unDeux > deux);
  EXPECT_FALSE(deux <= un);
  EXPECT_TRUE(un == E({1}));
  EXPECT_TRUE(un != deux);
}

TEST(EnsemblesTest, OrdreTotal) {
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(E({1, 2, 3}), E({9})), 2);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(E({1, 5}), E({1, 4})), 1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(E({1, 4}), E({1, 5})), -1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(E({1, 4}), E({1, 4})), 0);
}

TEST(EnsemblesTest, RetraitsEtTableaux) {
  TypeEnsembleCardinal e = E({1, 3, 5});
  EXPECT_EQ(e.Remove(std::vector<uint32_t>{7}), 0);
  EXPECT_EQ(e.Remove(E({7})), 0);
  EXPECT_TRUE(e.IsEqual({1, 3, 5}));
  EXPECT_TRUE(e.Remove(3));
  EXPECT_FALSE(e.Remove(3));
  EXPECT_EQ(e.Add({9, 0, 9}), 2);
  EXPECT_TRUE(e.IsEqual({0, 1, 5, 9}));
  EXPECT_TRUE(e.Intersects({4, 5}));
  EXPECT_FALSE(e.Intersects({4}));
  e.Intersect({9, 1, 2});
  EXPECT_TRUE(e.IsEqual({1, 9}));
  e.Assign({8, 2, 8});
  EXPECT_TRUE(e.IsEqual({2, 8}));
  e.Delete(0);
  EXPECT_TRUE(e.IsEqual({8}));
}

TEST(EnsemblesTest, ExtractionFiltree) {
  const TypeEnsembleCardinal e = E({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(e.GetItems(0, 0), (TCardinalDynArray{1, 2, 3, 4, 5, 6}));
  const auto pair = [](const uint32_t& x) { return x % 2 == 0; };
  EXPECT_EQ(e.GetItems(pair), (TCardinalDynArray{2, 4, 6}));
  EXPECT_EQ(e.GetItems(1, -1, pair), (TCardinalDynArray{2, 4}));
  EXPECT_TRUE(e.Extract(pair).IsEqual({2, 4, 6}));
}

TEST(EnsemblesTest, CopieSurEcriture) {
  TypeEnsembleCardinal original = E({1, 2});
  const TypeEnsembleCardinal copie = original;
  original.Add(0);
  original.Remove(2);
  EXPECT_TRUE(copie.IsEqual({1, 2}));
  EXPECT_TRUE(original.IsEqual({0, 1}));
}

TEST(EnsemblesTest, TextesEnOrdreUtf16EtDatesExactes) {
  const std::string emoji = "\xF0\x9F\x98\x80", pleineChasse = "\xEF\xBC\xA1";
  TypeEnsembleString s;
  s.AddNotSorted({"a", pleineChasse, "B", emoji, "a"});
  EXPECT_TRUE(s.IsEqual({"B", "a", emoji, pleineChasse}));
  EXPECT_TRUE(s.Contains(emoji));

  TypeEnsembleDateTime d;
  const TDateTime midi(45000.5), matin(45000.25);
  d.AddNotSorted({midi, matin, midi});
  EXPECT_TRUE(d.IsEqual({matin, midi}));
  EXPECT_FALSE(d.Contains(TDateTime(45000.5000001)));
}

}  // namespace
}  // namespace korvo
