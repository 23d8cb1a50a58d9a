// TypeIntervalDateTime: an interval of date-times (not normalised), the routines that compare, intersect and merge
// arrays of them by whole days, and TypeEnsembleInteger, the sorted set of signed integers they use.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

using TypeEnsembleInteger = TypeEnsemble<int32_t>;

struct TypeIntervalDateTime {
  TDateTime DateDebut;
  TDateTime DateFin;

  void Vider() { DateDebut = DateFin = TDateTime(); }
  static TypeIntervalDateTime Creer(TDateTime ADebut, TDateTime AFin) { return {ADebut, AFin}; }

  friend bool operator==(const TypeIntervalDateTime&, const TypeIntervalDateTime&) = default;
  // By the start only.
  friend bool operator<(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b) {
    return a.DateDebut < b.DateDebut;
  }
};

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;

bool IntervallesDateTimeEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);
// For each a of A and each b of B in order, the overlap of the two when they overlap (bounds included).
TIntervalDatetimeDynArray IntersecterIntervallesDateTime(const TIntervalDatetimeDynArray& A,
                                                         const TIntervalDatetimeDynArray& B);
// The union at the grain of whole days: one interval per run of consecutive days, from the first day to the
// last day, both at midnight, ascending. Days outside the valid dates (years 1 to 9999) are left out.
TIntervalDatetimeDynArray UnirIntervallesDateTimeParJours(const TIntervalDatetimeDynArray& A,
                                                          const TIntervalDatetimeDynArray& B);
bool IntervallesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2);

}  // namespace korvo
