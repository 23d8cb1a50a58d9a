// A new container type is its element type and its order: the declaration form other units follow.
#include <gtest/gtest.h>

#include <cstdint>

#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/Conteneurs/Liste.h"

namespace korvo {
namespace {

struct TCoupleEssai {
  uint32_t Cardinal = 0;
  int32_t Valeur = 0;
};
struct TOrdreCoupleEssai {
  static int Comparer(const TCoupleEssai& a, const TCoupleEssai& b) {
    if (a.Cardinal != b.Cardinal) return a.Cardinal < b.Cardinal ? -1 : 1;
    return (a.Valeur > b.Valeur) - (a.Valeur < b.Valeur);
  }
  static bool Egal(const TCoupleEssai& a, const TCoupleEssai& b) {
    return a.Cardinal == b.Cardinal && a.Valeur == b.Valeur;
  }
};
using TypeListeCoupleEssai = TypeListe<TCoupleEssai, TOrdreCoupleEssai>;
using TypeEnsembleCoupleEssai = TypeEnsemble<TCoupleEssai, TOrdreCoupleEssai>;
using TypeEnsembleInteger = TypeEnsemble<int32_t>;  // natural order: signed

TEST(DeclarationTypesTest, TypeDeclareParSonElementEtSonOrdre) {
  TypeEnsembleCoupleEssai e;
  e.AddNotSorted({{2, 1}, {1, 5}, {2, -1}, {1, 5}});
  ASSERT_EQ(e.Count(), 3);
  EXPECT_EQ(e.GetVal(0).Cardinal, 1u);
  EXPECT_EQ(e.GetVal(1).Valeur, -1);

  TypeListeCoupleEssai l;
  l.Append({{3, 0}, {1, 0}});
  EXPECT_EQ(l.IndexOf({1, 0}), 1);
  l.SortInPlace();
  EXPECT_EQ(l.GetVal(0).Cardinal, 1u);

  TypeEnsembleInteger entiers;
  entiers.AddNotSorted({1, -1, 0});
  EXPECT_TRUE(entiers.IsEqual({-1, 0, 1}));
}

}  // namespace
}  // namespace korvo
