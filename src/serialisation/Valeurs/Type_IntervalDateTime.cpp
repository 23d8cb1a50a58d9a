#include "serialisation/Valeurs/Type_IntervalDateTime.h"

#include <algorithm>
#include <cmath>

namespace korvo {

namespace {

// 0001-01-01 and 9999-12-31.
constexpr double PremierJourValide = -693593, DernierJourValide = 2958465;

}  // namespace

bool IntervallesDateTimeEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) { return A == B; }

TIntervalDatetimeDynArray IntersecterIntervallesDateTime(const TIntervalDatetimeDynArray& A,
                                                         const TIntervalDatetimeDynArray& B) {
  TIntervalDatetimeDynArray resultat;
  for (const TypeIntervalDateTime& a : A)
    for (const TypeIntervalDateTime& b : B)
      if (IntervallesSeChevauchent(a.DateDebut, a.DateFin, b.DateDebut, b.DateFin))
        resultat.push_back({std::max(a.DateDebut, b.DateDebut), std::min(a.DateFin, b.DateFin)});
  return resultat;
}

TIntervalDatetimeDynArray UnirIntervallesDateTimeParJours(const TIntervalDatetimeDynArray& A,
                                                          const TIntervalDatetimeDynArray& B) {
  TypeEnsembleInteger jours;
  std::vector<int32_t> suite;
  for (const TIntervalDatetimeDynArray* tableau : {&A, &B}) {
    for (const TypeIntervalDateTime& i : *tableau) {
      const double debut = std::trunc(i.DateDebut.Valeur()), fin = std::trunc(i.DateFin.Valeur());
      if (!std::isfinite(debut) || !std::isfinite(fin) || fin < debut) continue;
      const auto premier = static_cast<int32_t>(std::max(debut, PremierJourValide));
      const auto dernier = static_cast<int32_t>(std::min(fin, DernierJourValide));
      if (dernier < premier) continue;
      suite.clear();
      for (int32_t j = premier; j <= dernier; ++j) suite.push_back(j);
      jours.Add(TTableauOuvert<int32_t>(suite));
    }
  }
  TIntervalDatetimeDynArray resultat;
  for (const int32_t j : jours) {
    if (!resultat.empty() && j == resultat.back().DateFin.Jour() + 1) {
      resultat.back().DateFin = TDateTime(j);
    } else {
      resultat.push_back({TDateTime(j), TDateTime(j)});
    }
  }
  return resultat;
}

bool IntervallesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2) {
  return ADebut1 <= AFin2 && AFin1 >= ADebut2;
}

}  // namespace korvo
