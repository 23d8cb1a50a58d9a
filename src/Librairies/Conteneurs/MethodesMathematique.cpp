#include "Librairies/Conteneurs/MethodesMathematique.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

namespace {

template <class T, T Max>
bool Incrementer(T& resultat, T increment) {
  constexpr T plus = Max, moins = static_cast<T>(-Max);
  if (resultat == plus || resultat == moins) return resultat == moins;
  if (increment == plus || increment == moins) {
    resultat = increment;
    return resultat == moins;
  }
  if (resultat >= 0) {
    if (increment >= 0 && resultat > plus - increment)
      resultat = plus;
    else
      resultat = static_cast<T>(resultat + increment);
    return false;
  }
  if (increment < 0 && int64_t{resultat} + increment <= -int64_t{Max}) {
    resultat = static_cast<T>(moins + 1);
    return true;
  }
  resultat = static_cast<T>(resultat + increment);
  return false;
}

template <class T, T Poly>
constexpr std::array<T, 256> TableCrc() {
  std::array<T, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    T crc = static_cast<T>(i);
    for (int b = 0; b < 8; ++b) crc = (crc & 1) ? static_cast<T>((crc >> 1) ^ Poly) : static_cast<T>(crc >> 1);
    table[i] = crc;
  }
  return table;
}
constexpr auto TableCrc16 = TableCrc<uint16_t, 0xA001>();
constexpr auto TableCrc32 = TableCrc<uint32_t, 0xEDB88320u>();

template <class T, size_t N>
T Crc(const std::array<T, N>& table, const void* buffer, size_t taille) {
  T crc = 0;
  const auto* octets = static_cast<const uint8_t*>(buffer);
  for (size_t i = 0; i < taille; ++i) crc = static_cast<T>(table[(crc ^ octets[i]) & 0xFF] ^ (crc >> 8));
  return crc;
}

template <class R>
R Convertir(long double valeur) {
  std::fexcept_t etat;
  std::fegetexceptflag(&etat, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile long double source = valeur;
  volatile R resultat = static_cast<R>(source);
  const int drapeaux = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetexceptflag(&etat, FE_ALL_EXCEPT);
  if (drapeaux & FE_INVALID) throw EInvalidOp(MethodesMathematique_RS_OperationFlottanteInvalide);
  if (drapeaux & FE_OVERFLOW) throw EOverflow(MethodesMathematique_RS_DepassementFlottant);
  if (drapeaux & FE_UNDERFLOW) throw EUnderflow(MethodesMathematique_RS_SousDepassementFlottant);
  if (drapeaux & FE_INEXACT) throw EPrecision(MethodesMathematique_RS_PertePrecision);
  return resultat;
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return Incrementer<int32_t, PlusInfini32>(AResultat, AIncrement);
}

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t, PlusInfini16>(AResultat, AIncrement);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  if (AIncrement == PlusInfini16 || AIncrement == MoinsInfini16) AResultat = AIncrement;
  const bool moinsInfini = AResultat == MoinsInfini16;
  if (AResultat == PlusInfini16 || moinsInfini) return moinsInfini;
  return Incrementer<int16_t, PlusInfini16>(AResultat, AIncrement);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  if (AVal1 == 0) return 0;
  const int64_t a = std::llabs(AVal1), b = std::llabs(AVal2);
  if (PlusInfini32 / a > b) return AVal1 * AVal2;
  return (AVal1 >= 0) == (AVal2 >= 0) ? PlusInfini32 : MoinsInfini32;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100) {
  if (AValeur100 == 0) throw EZeroDivide(MethodesMathematique_RS_DivisionParZero);
  const long double r = static_cast<long double>(AValeur) * AMultiplicateur / AValeur100;
  return static_cast<int32_t>(std::trunc(r));
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  const uint32_t borne = static_cast<uint32_t>(std::sqrt(static_cast<double>(ANombre)));
  bool premier = true;
  for (uint32_t diviseur = 1; premier && diviseur < borne;) {
    diviseur += 2;
    premier = ANombre % diviseur != 0;
  }
  return premier;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
  if (std::isnan(AReel) || AReel > PlusInfini32) return PlusInfini32;
  if (AReel < MoinsInfini32) return MoinsInfini32;
  const double n = std::floor(AReel);
  const double suivant = n + 1;
  const double tolerance = std::max(std::min(std::fabs(suivant), std::fabs(AReel)) * 1e-12, 1e-12);
  if (suivant <= AReel || std::fabs(suivant - AReel) <= tolerance) return static_cast<int32_t>(suivant);
  return static_cast<int32_t>(n);
}

int32_t TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondiEntier AArrondi) {
  switch (AArrondi) {
    case ArrondiParDefaut:
      return PartieEntiere(AReel);
    case ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case ArrondiParExces:
      return -PartieEntiere(-AReel);
  }
  return static_cast<int32_t>(std::nearbyint(AReel));
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier) {
  if (AEntier == MoinsInfini32) return -std::numeric_limits<double>::infinity();
  if (AEntier == PlusInfini32) return std::numeric_limits<double>::infinity();
  return AEntier;
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, size_t ATaille) { return Crc(TableCrc16, ABuffer, ATaille); }

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, size_t ATaille) { return Crc(TableCrc32, ABuffer, ATaille); }

uint32_t TMethodesMathematique::Crc32(std::string_view AChaine) {
  const std::u16string unites = VersUtf16(AChaine);
  std::string octets;
  octets.reserve(unites.size() * 2);
  for (char16_t c : unites) {
    octets.push_back(static_cast<char>(c & 0xFF));
    octets.push_back(static_cast<char>(c >> 8));
  }
  return Crc32(octets.data(), octets.size());
}

int32_t TMethodesMathematique::CompterElements(const void* AEnsemble, size_t ATaille) {
  const auto* octets = static_cast<const uint8_t*>(AEnsemble);
  int32_t n = 0;
  for (size_t i = 0; i < ATaille; ++i) n += std::popcount(octets[i]);
  return n;
}

void TMethodesMathematique::Permuter(uint32_t& AVal1, uint32_t& AVal2) { std::swap(AVal1, AVal2); }
void TMethodesMathematique::Permuter(int32_t& AVal1, int32_t& AVal2) { std::swap(AVal1, AVal2); }

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
  if (ADenom == 0) throw EDivByZero(MethodesMathematique_RS_DivisionParZero);
  const auto div = static_cast<int32_t>(int64_t{ANum} / ADenom);
  return ANum < 0 && int64_t{ANum} % ADenom != 0 ? div - 1 : div;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod) {
  if (ADenom == 0) throw EDivByZero(MethodesMathematique_RS_DivisionParZero);
  ADiv = static_cast<int32_t>(int64_t{ANum} / ADenom);
  AMod = static_cast<int32_t>(int64_t{ANum} % ADenom);
  if (ANum < 0 && AMod != 0) {
    --ADiv;
    AMod += ADenom;
  }
}

uint32_t PGCD(uint32_t a, uint32_t b) {
  if (b <= 1) return b == 0 ? a : 1;
  if (a <= 1) return a == 0 ? b : 1;
  uint32_t facteur = 1;
  while ((a & 1) == 0 && (b & 1) == 0) {
    a >>= 1;
    b >>= 1;
    facteur <<= 1;
  }
  while ((a & 1) == 0) a >>= 1;
  while ((b & 1) == 0) b >>= 1;
  while (a != b) {
    uint32_t& grand = a > b ? a : b;
    const uint32_t petit = a > b ? b : a;
    grand = (grand - petit) / 2;
    while ((grand & 1) == 0) grand >>= 1;
  }
  return facteur * a;
}

void ReduireFraction(int32_t& ANumerateur, int32_t& ADenominateur) {
  // The divisor of the magnitudes: a negative number taken as unsigned would give a foreign divisor.
  const auto magnitude = [](int32_t v) { return static_cast<uint32_t>(v < 0 ? -int64_t{v} : int64_t{v}); };
  const uint32_t d = PGCD(magnitude(ANumerateur), magnitude(ADenominateur));
  if (d == 0) throw EDivByZero(MethodesMathematique_RS_DivisionParZero);
  ANumerateur = static_cast<int32_t>(int64_t{ANumerateur} / int64_t{d});
  ADenominateur = static_cast<int32_t>(int64_t{ADenominateur} / int64_t{d});
}

float ConvertirEnSingle(long double AValeur) { return Convertir<float>(AValeur); }
double ConvertirEnDouble(long double AValeur) { return Convertir<double>(AValeur); }

bool EcartDansTolerance(uint32_t AMaintenant, uint32_t ADebut, uint32_t ATolerance) {
  return ATolerance == 0 || AMaintenant - ADebut <= ATolerance;
}

}  // namespace korvo
