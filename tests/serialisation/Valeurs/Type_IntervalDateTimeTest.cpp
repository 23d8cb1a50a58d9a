#include "serialisation/Valeurs/Type_IntervalDateTime.h"

#include <gtest/gtest.h>

#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {
namespace {

TDateTime Sept(int32_t jour, int32_t heure = 0) { return EncoderDateHeure(2025, 9, jour, heure, 0, 0, 0); }
TypeIntervalDateTime I(TDateTime a, TDateTime b) { return TypeIntervalDateTime::Creer(a, b); }

TEST(IntervalDateTime, Intersection) {
  EXPECT_EQ(IntersecterIntervallesDateTime({I(Sept(1), Sept(10))}, {I(Sept(5), Sept(20))}),
            (TIntervalDatetimeDynArray{I(Sept(5), Sept(10))}));
  EXPECT_EQ(IntersecterIntervallesDateTime({I(Sept(1), Sept(5))}, {I(Sept(5), Sept(20))}),
            (TIntervalDatetimeDynArray{I(Sept(5), Sept(5))}));
  EXPECT_EQ(IntersecterIntervallesDateTime({I(Sept(1), Sept(3)), I(Sept(8), Sept(12))},
                                           {I(Sept(2), Sept(9)), I(Sept(11), Sept(30))}),
            (TIntervalDatetimeDynArray{I(Sept(2), Sept(3)), I(Sept(8), Sept(9)), I(Sept(11), Sept(12))}));
  EXPECT_TRUE(IntersecterIntervallesDateTime({I(Sept(1), Sept(2))}, {I(Sept(3), Sept(4))}).empty());
}

TEST(IntervalDateTime, UnionParJours) {
  EXPECT_EQ(UnirIntervallesDateTimeParJours({I(Sept(1, 8), Sept(3, 17))}, {I(Sept(4), Sept(4))}),
            (TIntervalDatetimeDynArray{I(Sept(1), Sept(4))}));
  EXPECT_EQ(UnirIntervallesDateTimeParJours({I(Sept(1, 8), Sept(3, 17))}, {I(Sept(5), Sept(6))}),
            (TIntervalDatetimeDynArray{I(Sept(1), Sept(3)), I(Sept(5), Sept(6))}));
  EXPECT_EQ(UnirIntervallesDateTimeParJours({I(Sept(20), Sept(22)), I(Sept(3), Sept(2))}, {I(Sept(21), Sept(25))}),
            (TIntervalDatetimeDynArray{I(Sept(20), Sept(25))}));
  EXPECT_TRUE(UnirIntervallesDateTimeParJours({}, {}).empty());
  // An absurd interval is bounded by the valid dates instead of exhausting memory.
  const auto large = UnirIntervallesDateTimeParJours({I(TDateTime(-1e12), TDateTime(-693000))}, {});
  ASSERT_EQ(large.size(), 1u);
  EXPECT_EQ(large[0].DateDebut, EncoderDate(1, 1, 1));
}

TEST(IntervalDateTime, ComparaisonsEtChevauchements) {
  EXPECT_TRUE(IntervallesDateTimeEgaux({I(Sept(1), Sept(2))}, {I(Sept(1), Sept(2))}));
  EXPECT_FALSE(IntervallesDateTimeEgaux({I(Sept(1), Sept(2))}, {I(Sept(1), Sept(2)), I(Sept(3), Sept(4))}));
  EXPECT_TRUE(IntervallesSeChevauchent(Sept(1), Sept(3), Sept(3), Sept(5)));
  EXPECT_FALSE(IntervallesSeChevauchent(Sept(1), Sept(2), Sept(3), Sept(5)));
  EXPECT_TRUE(I(Sept(1), Sept(9)) < I(Sept(2), Sept(3)));
  EXPECT_NE(I(Sept(1), Sept(9)), I(Sept(1), Sept(8)));
  TypeIntervalDateTime v = I(Sept(1), Sept(2));
  v.Vider();
  EXPECT_EQ(v, I(TDateTime(), TDateTime()));
  TypeEnsembleInteger e;
  e.Add(3);
  e.Add(-1);
  e.Add(3);
  EXPECT_EQ(e.Count(), 2);
  EXPECT_EQ(e.GetVal(0), -1);
}

TEST(StrLibelleHeure, ChaineCourteDeSix) {
  TypeStrLibelleHeure libelle = "08h30";
  EXPECT_EQ(libelle.Texte(), "08h30");
  EXPECT_EQ(libelle.FCaracteres[2], u'h');
  libelle = "123456789";
  EXPECT_EQ(libelle.Texte(), "123456");
  EXPECT_EQ(H_Fin, 1);
}

}  // namespace
}  // namespace korvo
