// TMethodesMathematique: saturating integer arithmetic with two infinite marks, rounding of reals, percentages,
// primality, the table-driven CRCs of buffers and texts, bit counts, floor division; PGCD, fraction reduction,
// checked narrowing of extended reals and the tick-count timeout test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_EXCEPTION(EIntError, Exception);
KORVO_EXCEPTION(EDivByZero, EIntError);
KORVO_EXCEPTION(EMathError, Exception);
KORVO_EXCEPTION(EInvalidOp, EMathError);
KORVO_EXCEPTION(EZeroDivide, EMathError);
KORVO_EXCEPTION(EOverflow, EMathError);
KORVO_EXCEPTION(EUnderflow, EMathError);
KORVO_EXCEPTION(EPrecision, EMathError);

KORVO_RS(MethodesMathematique, DivisionParZero, "Division par zéro");
KORVO_RS(MethodesMathematique, OperationFlottanteInvalide, "Opération en virgule flottante incorrecte");
KORVO_RS(MethodesMathematique, DepassementFlottant, "Débordement de virgule flottante");
KORVO_RS(MethodesMathematique, SousDepassementFlottant, "Dépassement inférieur de virgule flottante");
KORVO_RS(MethodesMathematique, PertePrecision, "Perte de précision en virgule flottante");

// The +infinity and -infinity marks of saturating arithmetic.
inline constexpr int32_t PlusInfini32 = std::numeric_limits<int32_t>::max();
inline constexpr int32_t MoinsInfini32 = -PlusInfini32;
inline constexpr int16_t PlusInfini16 = std::numeric_limits<int16_t>::max();
inline constexpr int16_t MoinsInfini16 = -PlusInfini16;

enum TypeArrondiEntier : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

class TMethodesMathematique {
 public:
  TMethodesMathematique() = delete;

  // Adds with saturation; true when the result is the -infinity mark or the negative saturation occurred.
  static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
  static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
  // The same, an infinite increment taking precedence over an infinite result.
  static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);
  static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
  // AValeur * AMultiplicateur / AValeur100 truncated towards zero; EZeroDivide when AValeur100 is 0.
  static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
  // True for 1.
  static bool EstNombrePremier(uint32_t ANombre);
  // The integer part, saturated to the infinite marks; a value within 1e-12 (relative) below an integer gives it.
  static int32_t PartieEntiere(double AReel);
  static int32_t ReelEnEntier(double AReel, TypeArrondiEntier AArrondi);
  static double EntierEnReel(int32_t AEntier);
  // Reflected CRCs starting from 0 without a final inversion: CRC-16/ARC and the 0xEDB88320 table.
  static uint16_t Crc16(const void* ABuffer, size_t ATaille);
  static uint32_t Crc32(const void* ABuffer, size_t ATaille);
  // The CRC of the text's UTF-16 little-endian code units.
  static uint32_t Crc32(std::string_view AChaine);
  // The number of bits set in ATaille bytes.
  static int32_t CompterElements(const void* AEnsemble, size_t ATaille);
  static void Permuter(uint32_t& AVal1, uint32_t& AVal2);
  static void Permuter(int32_t& AVal1, int32_t& AVal2);
  // Division rounded towards -infinity for a negative numerator; EDivByZero when ADenom is 0.
  static int32_t DivExact(int32_t ANum, int32_t ADenom);
  static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

uint32_t PGCD(uint32_t a, uint32_t b);
// Both divided by the PGCD of their magnitudes (signs kept); EDivByZero for 0/0.
void ReduireFraction(int32_t& ANumerateur, int32_t& ADenominateur);
// Narrowing that raises the floating-point exception of any flagged conversion (precision loss included);
// the floating-point state is restored in every case.
float ConvertirEnSingle(long double AValeur);
double ConvertirEnDouble(long double AValeur);
// True when the tolerance is 0 or now - start (modulo 2^32) does not exceed it.
bool EcartDansTolerance(uint32_t AMaintenant, uint32_t ADebut, uint32_t ATolerance);

}  // namespace korvo
