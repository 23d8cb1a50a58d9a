#include "serialisation/Valeurs/Duree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Librairies/Conteneurs/MethodesMathematique.h"

namespace korvo {

namespace {

// Largest magnitude, in days, whose hundredths-of-an-hour mapping stays within 32-bit blocks.
constexpr double LimiteCentiemes = 223696.21322916666;

int32_t ComparerTolerance(double a, double b) {
  if (a == b) return 0;
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

int32_t TypeDuree::EnEntier(int32_t AUnitesParJour) const {
  return TMethodesMathematique::ReelEnEntier(FValeur * AUnitesParJour, ArrondiAuPlusProche);
}

TypeDuree TypeDuree::DepuisEntier(int32_t AUnites, int32_t AUnitesParJour) {
  return TypeDuree(static_cast<double>(AUnites) / AUnitesParJour);
}

TypeDuree TypeDuree::DepuisCentiemesDHeure(int32_t ACentiemes) {
  return DepuisCentiemesDHeure(static_cast<double>(ACentiemes));
}

TypeDuree TypeDuree::DepuisCentiemesDHeure(double ACentiemes) {
  const double v = ACentiemes / 2400.0;
  if (std::isnan(v) || std::fabs(v) > LimiteCentiemes) return TypeDuree(v);
  const double d = v * 9600.0;                                      // units of 9 s
  const double e = TMethodesMathematique::PartieEntiere(d / 20.0);  // whole 3-minute blocks
  const double g = d - 20.0 * e;
  double gp;
  if (g < 3)
    gp = g;
  else if (g < 8)
    gp = (g + 12) / 5;
  else if (g < 12)
    gp = g - 4;
  else if (g < 17)
    gp = (g + 28) / 5;
  else
    gp = g - 8;
  return TypeDuree((12.0 * e + gp) / 5760.0);  // units of 15 s
}

bool TypeDuree::EstInfinie() const { return std::isinf(FValeur); }
bool TypeDuree::EstNAN() const { return std::isnan(FValeur); }

int32_t TypeDuree::ComparerAvec(double AValeur) const { return ComparerTolerance(FValeur, AValeur); }

int32_t div(TypeDuree a, TypeDuree b) {
  if (b.FValeur == 0.0) return std::numeric_limits<int32_t>::max();
  return TMethodesMathematique::PartieEntiere(a.FValeur / b.FValeur);
}

int32_t TComparerDuree::ComparerDurees(const TypeDuree& A, const TypeDuree& B) {
  if (std::memcmp(&A.FValeur, &B.FValeur, sizeof(double)) == 0) return 0;
  return A.ComparerAvec(B);
}

}  // namespace korvo
