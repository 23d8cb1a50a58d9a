// TypeDuree: a duration in days (periods of scheduled tasks, lengths of courses and fields), with its
// conversions to whole units, the hundredths-of-an-hour form and comparisons with the default tolerance;
// TComparerDuree for sorted lists of durations. Plain values: any thread.
#pragma once

#include <cstdint>

namespace korvo {

struct TypeDuree {
  double FValeur = 0.0;

  constexpr TypeDuree() = default;
  constexpr explicit TypeDuree(double AJours) : FValeur(AJours) {}
  constexpr explicit operator double() const { return FValeur; }

  static constexpr TypeDuree Zero() { return TypeDuree(0.0); }
  static constexpr TypeDuree UnJour() { return TypeDuree(1.0); }

  // FValeur x AUnitesParJour rounded to the nearest integer (1440 minutes, 86400 seconds, 86400000 ms).
  int32_t EnEntier(int32_t AUnitesParJour) const;
  static TypeDuree DepuisEntier(int32_t AUnites, int32_t AUnitesParJour);
  double EnNombre(double AUnitesParJour) const { return FValeur * AUnitesParJour; }
  static TypeDuree DepuisNombre(double AUnites, double AUnitesParJour) { return TypeDuree(AUnites / AUnitesParJour); }
  // Hundredths of an hour, the two-decimal values that stand for whole minutes made exact (0.02 h one minute,
  // 0.05 h three minutes, repeating every 0.05 h).
  static TypeDuree DepuisCentiemesDHeure(int32_t ACentiemes);
  static TypeDuree DepuisCentiemesDHeure(double ACentiemes);

  bool EstInfinie() const;
  bool EstNAN() const;
  // -1, 0 or 1; equal within max(min(|a|, |b|) x 1e-12, 1e-12).
  int32_t ComparerAvec(TypeDuree ADuree) const { return ComparerAvec(ADuree.FValeur); }
  int32_t ComparerAvec(double AValeur) const;

  void Inc(TypeDuree ADuree) { FValeur += ADuree.FValeur; }
  void Dec(TypeDuree ADuree) { FValeur -= ADuree.FValeur; }

  friend constexpr TypeDuree operator+(TypeDuree a, TypeDuree b) { return TypeDuree(a.FValeur + b.FValeur); }
  friend constexpr double operator+(double a, TypeDuree b) { return a + b.FValeur; }
  friend constexpr TypeDuree operator-(TypeDuree a, TypeDuree b) { return TypeDuree(a.FValeur - b.FValeur); }
  friend constexpr TypeDuree operator-(TypeDuree a) { return TypeDuree(-a.FValeur); }
  friend constexpr TypeDuree operator*(TypeDuree a, double b) { return TypeDuree(a.FValeur * b); }
  friend constexpr TypeDuree operator*(double a, TypeDuree b) { return TypeDuree(a * b.FValeur); }
  friend constexpr double operator/(TypeDuree a, TypeDuree b) { return a.FValeur / b.FValeur; }
  friend constexpr TypeDuree operator/(TypeDuree a, double b) { return TypeDuree(a.FValeur / b); }
  friend constexpr TypeDuree operator/(double a, TypeDuree b) { return TypeDuree(a / b.FValeur); }
  // The integer part of a / b; 2147483647 when b is zero.
  friend int32_t div(TypeDuree a, TypeDuree b);

  friend bool operator==(TypeDuree a, TypeDuree b) { return a.ComparerAvec(b) == 0; }
  friend bool operator==(TypeDuree a, double b) { return a.ComparerAvec(b) == 0; }
  friend bool operator!=(TypeDuree a, TypeDuree b) { return a.ComparerAvec(b) != 0; }
  friend bool operator!=(TypeDuree a, double b) { return a.ComparerAvec(b) != 0; }
  friend bool operator<(TypeDuree a, TypeDuree b) { return a.ComparerAvec(b) < 0; }
  friend bool operator<(TypeDuree a, double b) { return a.ComparerAvec(b) < 0; }
  friend bool operator<(double a, TypeDuree b) { return b.ComparerAvec(a) > 0; }
  friend bool operator<=(TypeDuree a, TypeDuree b) { return a.ComparerAvec(b) <= 0; }
  friend bool operator<=(TypeDuree a, double b) { return a.ComparerAvec(b) <= 0; }
  friend bool operator<=(double a, TypeDuree b) { return b.ComparerAvec(a) >= 0; }
  friend bool operator>(TypeDuree a, TypeDuree b) { return a.ComparerAvec(b) > 0; }
  friend bool operator>(TypeDuree a, double b) { return a.ComparerAvec(b) > 0; }
  friend bool operator>(double a, TypeDuree b) { return b.ComparerAvec(a) < 0; }
  friend bool operator>=(TypeDuree a, TypeDuree b) { return a.ComparerAvec(b) >= 0; }
  friend bool operator>=(TypeDuree a, double b) { return a.ComparerAvec(b) >= 0; }
  friend bool operator>=(double a, TypeDuree b) { return b.ComparerAvec(a) <= 0; }
};

class TComparerDuree {
 public:
  using TypeComparateur = int32_t (*)(const TypeDuree&, const TypeDuree&);
  // Bit-identical values are equal; otherwise ComparerAvec decides.
  static int32_t ComparerDurees(const TypeDuree& A, const TypeDuree& B);
  static TypeComparateur GetComparateur() { return &ComparerDurees; }
};

}  // namespace korvo
