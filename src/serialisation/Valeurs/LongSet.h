// TMethodesBitSet: operations on long bit sets, caller-owned arrays of 32-bit words (bit b is bit b mod 32 of
// word b div 32), and BitSet, the set of 0..31 in one word.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

// An element 0..31 of a BitSet.
using TypeBitSetInterval = uint8_t;

struct BitSet {
  uint32_t Bits = 0;
  void Inclure(TypeBitSetInterval b) {
    if (b < 32) Bits |= 1u << b;
  }
  void Exclure(TypeBitSetInterval b) {
    if (b < 32) Bits &= ~(1u << b);
  }
  bool Contient(TypeBitSetInterval b) const { return b < 32 && (Bits >> b) & 1u; }
  friend bool operator==(const BitSet&, const BitSet&) = default;
};

// A, B and R are arrays of (N + 31) div 32 words; R receives the result and may be A or B. Bits beyond N in the
// last word take part in the word-wise operations.
class TMethodesBitSet {
 public:
  TMethodesBitSet() = delete;

  static uint32_t NombreMots(uint32_t N) { return (N + 31) / 32; }
  static void Clear(uint32_t* A, uint32_t N);
  static bool IsEmpty(const uint32_t* A, uint32_t N);
  // Clears the set, then sets bits first..last (nothing more when last < first).
  static void Fill(uint16_t first, uint16_t last, uint32_t* A, uint32_t N);
  static void IncludeBit(uint16_t b, uint32_t* A) { A[b / 32] |= 1u << (b % 32); }
  static void ExcludeBit(uint16_t b, uint32_t* A) { A[b / 32] &= ~(1u << (b % 32)); }
  static void IncludeOrExcludeBit(bool flag, uint16_t b, uint32_t* A) { flag ? IncludeBit(b, A) : ExcludeBit(b, A); }
  static bool BitIsIncluded(uint16_t b, const uint32_t* A) { return (A[b / 32] >> (b % 32)) & 1u; }
  static void DoUnionWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B);
  static void SubstractWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B);
  static void DoIntersectionWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B);
  static void DoXORWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B);
  static bool IntersectWith(const uint32_t* A, uint32_t N, const uint32_t* B);
  static bool IsEqualTo(const uint32_t* A, uint32_t N, const uint32_t* B);
  static bool IsSubsetOf(const uint32_t* A, uint32_t N, const uint32_t* B);
  // The lowest / highest bit set among words 0..H (H the position of the last word); 0 when none.
  static uint32_t FirstBit(const uint32_t* A, uint32_t H);
  static uint32_t LastBit(const uint32_t* A, uint32_t H);
  static uint32_t BitCount(const uint32_t* A, uint32_t N);
  // "[0..2,5]": runs of consecutive elements as first..last, single elements alone.
  static std::string TraceDebug(BitSet ABitSet);
  static uint32_t BitSetEnCardinal(BitSet AValeur) { return AValeur.Bits; }
  static BitSet CardinalEnBitSet(uint32_t AValeur) { return BitSet{AValeur}; }
};

}  // namespace korvo
