// The engine's containers of week sets and of numbered intervals: the mapping to week sets, the list of week
// sets and the records with their intervals.
#include <gtest/gtest.h>

#include <vector>

#include "serialisation/Valeurs/ListeDomaine.h"
#include "serialisation/Valeurs/MappingCardinalDomaine.h"
#include "serialisation/Valeurs/Type_CardinalArrayOfTInterval.h"

namespace korvo {
namespace {

TEST(ConteneursDomainesTest, MappingVersEnsemblesDeSemaines) {
  TMappingCardinalDomaine m;
  m.Init(false);
  EXPECT_EQ(m.GetValue(3), DomaineVide);
  m.SetValue(3, TypeDomaine::Intervalle(1, 4));
  m.SetValue(1, TypeDomaine::Semaine(52));
  m.SetValue(3, TypeDomaine::Semaine(9));
  EXPECT_EQ(m.GetValue(3), TypeDomaine::Semaine(9));
  EXPECT_EQ(m.KeyOfIndex(0, false), 1u);
  m.DelKey(1);
  m.SetValue(2, TypeDomaine::Semaine(2));
  EXPECT_EQ(m.NbAssocs, 2);  // the freed slot is reused
  EXPECT_EQ(m.Count(), 2);
}

TEST(ConteneursDomainesTest, ListeDEnsemblesDeSemaines) {
  TypeListeDomaine l;
  l.Append(TypeDomaine::Semaine(3));
  l.Append(TypeDomaine::Intervalle(1, 2));
  l.Append(TypeDomaine::Semaine(3));
  EXPECT_EQ(l.IndexOf(TypeDomaine::Semaine(3)), 0);
  EXPECT_EQ(l.IndexOf(TypeDomaine::Semaine(4)), -4);
  EXPECT_EQ(l.RemoveAll(TypeDomaine::Semaine(3)), 2);
  l.AddNoDup({TypeDomaine::Intervalle(1, 2), TypeDomaine::Semaine(7)});
  EXPECT_TRUE(l.IsEqual({TypeDomaine::Intervalle(1, 2), TypeDomaine::Semaine(7)}));
}

TEST(ConteneursDomainesTest, NumerosEtIntervalles) {
  const TypeIntervalDateTime i1 = TypeIntervalDateTime::Creer(TDateTime(10), TDateTime(12));
  const TypeIntervalDateTime i2 = TypeIntervalDateTime::Creer(TDateTime(20), TDateTime(21));
  TypeCardinalArrayOfTInterval a, b, c;
  a.Init(7, {i1, i2});
  b.Init(7, {i1});
  c.Init(2, {});
  EXPECT_FALSE(a == b);
  b.Intervals.push_back(i2);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(NumerosCardinalArrayOfTInterval({a, c, b}), (TCardinalDynArray{2, 7}));
  EXPECT_TRUE(NumerosCardinalArrayOfTInterval({}).empty());

  TypeListeCardinalArrayOfInterval l;
  l.Append(a);
  l.Append(c);
  l.SortInPlace();
  EXPECT_EQ(l.GetVal(0).Numero, 2u);
  EXPECT_TRUE(l.Contains(b));
}

}  // namespace
}  // namespace korvo
