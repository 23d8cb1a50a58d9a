#include "Librairies/Conteneurs/Listes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvo {
namespace {

TypeListeCardinal Cardinaux(std::vector<uint32_t> v) {
  TypeListeCardinal l;
  l.SetItems(v);
  return l;
}
TypeListeString Textes(std::vector<std::string> v) {
  TypeListeString l;
  l.SetItems(v);
  return l;
}

TEST(ListesTest, CapaciteCroitA8PuisDeMoitie) {
  TypeListeCardinal l;
  EXPECT_EQ(l.Capacite(), 0);
  std::vector<int32_t> capacites;
  for (uint32_t i = 0; i < 19; ++i) {
    l.Append(i);
    capacites.push_back(l.Capacite());
  }
  EXPECT_EQ(capacites[0], 8);
  EXPECT_EQ(capacites[7], 8);
  EXPECT_EQ(capacites[8], 12);
  EXPECT_EQ(capacites[11], 12);
  EXPECT_EQ(capacites[12], 18);
  EXPECT_EQ(capacites[18], 27);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 27);
  l.Init();
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(ListesTest, RechercheAbsenteRepondMoinsCountMoinsUn) {
  const TypeListeCardinal l = Cardinaux({4, 7, 4});
  EXPECT_EQ(l.IndexOf(9, 0), -4);
  EXPECT_EQ(TypeListeCardinal().IndexOf(9, 0), -1);
  EXPECT_EQ(l.IndexOf(4, 0), 0);
  EXPECT_EQ(l.IndexOf(4, 1), 2);
  EXPECT_EQ(l.IndexOf(4, -1), 2);
  EXPECT_EQ(l.LastIndexOf(4, 0), 2);
  EXPECT_EQ(l.LastIndexOf(4, 2), 0);
  EXPECT_EQ(l.LastIndexOf(7, 1), -4);
  int32_t p = 0;
  EXPECT_TRUE(l.Find(7, p));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(l.Contains(5));
}

TEST(ListesTest, CopieNonAffecteeParEcritureDeLOriginal) {
  TypeListeCardinal original = Cardinaux({1, 2, 3});
  TypeListeCardinal copie = original;
  EXPECT_EQ(&copie._ItemsByRef(), &original._ItemsByRef());  // shared until written
  original.Append(4);
  original.SetValVerifiee(0, 9);
  EXPECT_TRUE(copie.IsEqual({1, 2, 3}));
  EXPECT_TRUE(original.IsEqual({9, 2, 3, 4}));

  TypeListeCardinal deplacee = std::move(original);
  EXPECT_EQ(original.Count(), 0);  // moved from: the empty list
  EXPECT_EQ(deplacee.Count(), 4);

  TypeListeString a = Textes({"x"});
  TypeListeString b = a;
  b.Delete(0);
  EXPECT_TRUE(a.IsEqual({std::string("x")}));
  EXPECT_EQ(b.Count(), 0);
}

TEST(ListesTest, BoucleVisiteLInstantaneDuDebut) {
  TypeListeCardinal l = Cardinaux({1, 2, 3});
  std::vector<uint32_t> vus;
  for (uint32_t x : l) {
    vus.push_back(x);
    l.Clear();
    l.Append(100 + x);
  }
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(l.IsEqual({103}));

  // The record form: MoveNext then GetCurrent once per element; Rev walks backwards.
  TypeListeCardinal m = Cardinaux({5, 6, 7});
  auto it = m.GetEnumerator();
  std::vector<uint32_t> avant;
  while (it.MoveNext()) avant.push_back(it.GetCurrent());
  std::vector<uint32_t> arriere;
  for (uint32_t x : m.Rev()) arriere.push_back(x);
  auto rev = m.Rev();
  ASSERT_TRUE(rev.MoveNext());
  EXPECT_EQ(rev.GetCurrent(), 7u);
  EXPECT_EQ(avant, (std::vector<uint32_t>{5, 6, 7}));
  EXPECT_EQ(arriere, (std::vector<uint32_t>{7, 6, 5}));
}

TEST(ListesTest, PositionsNegativesEtSuppressions) {
  TypeListeCardinal l = Cardinaux({10, 11, 12, 13});
  EXPECT_EQ(l.GetValVerifiee(-1), 13u);
  EXPECT_EQ(l.Delete(-1), 13u);
  EXPECT_TRUE(l.IsEqual({10, 11, 12}));
  l.Delete(3, 3);
  EXPECT_EQ(l.Count(), 3);
  l.Delete(1, 0);
  EXPECT_TRUE(l.IsEqual({10}));

  TypeListeCardinal m = Cardinaux({1, 2, 3});
  m.Insert(m.Count(), 4u);
  m.Insert(-1, 9u);
  EXPECT_TRUE(m.IsEqual({1, 2, 3, 9, 4}));
  m.Insert(1, {7, 8});
  EXPECT_TRUE(m.IsEqual({1, 7, 8, 2, 3, 9, 4}));
  m.MovePos(0, 3);
  EXPECT_TRUE(m.IsEqual({7, 8, 2, 1, 3, 9, 4}));
  m.MovePos(5, 1);
  EXPECT_TRUE(m.IsEqual({7, 9, 8, 2, 1, 3, 4}));
}

TEST(ListesTest, SuppressionParPositions) {
  const std::vector<std::string> abcd{"a", "b", "c", "d"};
  TypeListeString l = Textes(abcd);
  l.Delete(std::vector<int32_t>{0, 2});
  EXPECT_EQ(l.Joindre(""), "bd");
  l = Textes(abcd);
  l.Delete(std::vector<int32_t>{2, 0});
  EXPECT_EQ(l.Joindre(""), "abd");
  l = Textes(abcd);
  l.Delete(std::vector<int32_t>{});
  EXPECT_EQ(l.Count(), 4);
}

TEST(ListesTest, LectureVerifieeHorsLimitesLeveErreurEtendue) {
  TypeListeInteger vide;
  EXPECT_THROW(vide.GetValVerifiee(-1), ERangeError);
  TypeListeInteger l;
  l.Append({1, 2});
  EXPECT_THROW(l.GetValVerifiee(2), ERangeError);
  EXPECT_THROW(l.SetValVerifiee(-3, 0), ERangeError);
  EXPECT_TRUE(l.IsEqual({1, 2}));
}

TEST(ListesTest, AjoutSansDoublons) {
  TypeListeCardinal l = Cardinaux({3, 9});
  l.AddNoDup({5, 3, 5});
  EXPECT_TRUE(l.IsEqual({3, 9, 5, 5}));
}

TEST(ListesTest, RetraitsEtAffectations) {
  TypeListeInteger l;
  l.Append({1, 2, 1, 3, 1});
  EXPECT_EQ(l.RemoveOnce(1, true), 4);
  EXPECT_EQ(l.RemoveOnce(7), -5);
  EXPECT_EQ(l.RemoveAll(1), 2);
  EXPECT_TRUE(l.IsEqual({2, 3}));
  l.RemoveEvery({2, 2});
  EXPECT_TRUE(l.IsEqual({3}));

  l.Append(l);  // appended to itself: doubled
  EXPECT_TRUE(l.IsEqual({3, 3}));
  TypeListeInteger autre;
  autre.Assign(l);
  EXPECT_TRUE(autre == l);
  autre.Assign({4, 5});
  EXPECT_TRUE(autre != l);
  const TypeListeInteger somme = l + autre;
  EXPECT_TRUE(somme.IsEqual({3, 3, 4, 5}));
  EXPECT_EQ(somme.Capacite(), 4);
  l.Grow(1);
  EXPECT_TRUE(l.IsEqual({3}));
}

TEST(ListesTest, TriEtPermutation) {
  TypeListeCardinal l = Cardinaux({30, 10, 20});
  EXPECT_EQ(l.GetSort(), (TIntegerDynArray{1, 2, 0}));
  EXPECT_TRUE(l.IsEqual({30, 10, 20}));
  TypeListeCardinal c = l;
  c.ApplyIndex(l.GetSort());
  EXPECT_TRUE(c.IsEqual({10, 20, 30}));
  EXPECT_TRUE(l.IsEqual({30, 10, 20}));

  TypeListeCardinal grands = Cardinaux({4294967295u, 1});
  grands.SortInPlace();
  EXPECT_TRUE(grands.IsEqual({1, 4294967295u}));
  TypeListeInteger signes;
  signes.Append({1, -1});
  signes.SortInPlace();
  EXPECT_TRUE(signes.IsEqual({-1, 1}));

  TypeListeInteger decroissant;
  decroissant.Append({5, 1, 4, 2, 3, 9, 0, 7, 6, 8});
  decroissant.SortInPlace([](const int32_t& x, const int32_t& y) { return y - x; });
  EXPECT_TRUE(decroissant.IsEqual({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_TRUE(TypeListeInteger().GetSort().empty());
}

TEST(ListesTest, ListeDeTextesOrdonneeParUnitesUtf16) {
  // U+1F600 (4 bytes, F0...) against U+FF21 (EF BC A1): bytes put U+FF21 first, UTF-16 units the other way.
  const std::string emoji = "\xF0\x9F\x98\x80", pleineChasse = "\xEF\xBC\xA1";
  TypeListeString l = Textes({pleineChasse, emoji, "a", "B"});
  l.SortInPlace();
  EXPECT_TRUE(l.IsEqual({"B", "a", emoji, pleineChasse}));
}

TEST(ListesTest, Joindre) {
  EXPECT_EQ(Textes({"", "a", "", "b"}).Joindre(";"), "a;;b");
  EXPECT_EQ(Textes({"a", ""}).Joindre(";"), "a;");
  EXPECT_EQ(TypeListeString().Joindre(";"), "");
  EXPECT_EQ(Textes({"x", "y"}).Joindre(), "x, y");
}

TEST(ListesTest, ListeDObjetsParIdentite) {
  TObjet a, b;
  TypeListeObjet l;
  l.Append({&b, &a, &b});
  EXPECT_EQ(l.IndexOf(&a), 1);
  EXPECT_EQ(l.RemoveAll(&b), 2);
  EXPECT_EQ(l.Count(), 1);
}

TEST(ListesTest, ConversionsDeTableaux) {
  EXPECT_EQ(TableauEnCardinalDynArray({1, 2}), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(TableauEnIntegerDynArray({-1}), (TIntegerDynArray{-1}));
}

}  // namespace
}  // namespace korvo
