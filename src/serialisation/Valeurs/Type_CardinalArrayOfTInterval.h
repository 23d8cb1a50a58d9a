// TypeCardinalArrayOfTInterval: a number (a resource) with its date intervals; TypeListeCardinalArrayOfInterval,
// the growable list of them, and NumerosCardinalArrayOfTInterval, the distinct numbers of such records.
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/Liste.h"
#include "Librairies/Conteneurs/OrdreNaturel.h"
#include "Librairies/Conteneurs/StockageValeurs.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"

namespace korvo {

struct TypeCardinalArrayOfTInterval {
  uint32_t Numero = 0;
  TIntervalDatetimeDynArray Intervals;

  // A copy of the given intervals.
  void Init(uint32_t ANumero, const TIntervalDatetimeDynArray& AIntervals) {
    Numero = ANumero;
    Intervals = AIntervals;
  }
  // Same number and the same intervals, pairwise.
  friend bool operator==(const TypeCardinalArrayOfTInterval& a, const TypeCardinalArrayOfTInterval& b) {
    return a.Numero == b.Numero && IntervallesDateTimeEgaux(a.Intervals, b.Intervals);
  }
};

// Ordered by number only; equality also compares the intervals.
template <>
struct TOrdreNaturel<TypeCardinalArrayOfTInterval> {
  static int Comparer(const TypeCardinalArrayOfTInterval& a, const TypeCardinalArrayOfTInterval& b) noexcept {
    return (a.Numero > b.Numero) - (a.Numero < b.Numero);
  }
  static bool Egal(const TypeCardinalArrayOfTInterval& a, const TypeCardinalArrayOfTInterval& b) { return a == b; }
};

using TCardinalArrayOfTIntervalDynArray = TDynArray<TypeCardinalArrayOfTInterval>;
using TypeListeCardinalArrayOfInterval = TypeListe<TypeCardinalArrayOfTInterval>;

extern template class TypeListe<TypeCardinalArrayOfTInterval>;

// The numbers of the records, ascending, each once.
TCardinalDynArray NumerosCardinalArrayOfTInterval(const TCardinalArrayOfTIntervalDynArray& AValeurs);

}  // namespace korvo
