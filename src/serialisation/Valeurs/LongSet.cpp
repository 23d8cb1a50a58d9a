#include "serialisation/Valeurs/LongSet.h"

#include <bit>

#include "serialisation/Valeurs/TexteIntervalles.h"

namespace korvo {

void TMethodesBitSet::Clear(uint32_t* A, uint32_t N) {
  for (uint32_t i = 0; i < NombreMots(N); ++i) A[i] = 0;
}

bool TMethodesBitSet::IsEmpty(const uint32_t* A, uint32_t N) {
  for (uint32_t i = 0; i < NombreMots(N); ++i)
    if (A[i] != 0) return false;
  return true;
}

void TMethodesBitSet::Fill(uint16_t first, uint16_t last, uint32_t* A, uint32_t N) {
  Clear(A, N);
  // Bits past the array's words are never written.
  const uint32_t fin = last < NombreMots(N) * 32 ? last : NombreMots(N) * 32 - 1;
  if (N == 0) return;
  for (uint32_t b = first; b <= fin; ++b) IncludeBit(static_cast<uint16_t>(b), A);
}

void TMethodesBitSet::DoUnionWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i) R[i] = A[i] | B[i];
}

void TMethodesBitSet::SubstractWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i) R[i] = A[i] & ~B[i];
}

void TMethodesBitSet::DoIntersectionWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i) R[i] = A[i] & B[i];
}

void TMethodesBitSet::DoXORWith(const uint32_t* A, uint32_t N, uint32_t* R, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i) R[i] = A[i] ^ B[i];
}

bool TMethodesBitSet::IntersectWith(const uint32_t* A, uint32_t N, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i)
    if (A[i] & B[i]) return true;
  return false;
}

bool TMethodesBitSet::IsEqualTo(const uint32_t* A, uint32_t N, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i)
    if (A[i] != B[i]) return false;
  return true;
}

bool TMethodesBitSet::IsSubsetOf(const uint32_t* A, uint32_t N, const uint32_t* B) {
  for (uint32_t i = 0; i < NombreMots(N); ++i)
    if (A[i] & ~B[i]) return false;
  return true;
}

uint32_t TMethodesBitSet::FirstBit(const uint32_t* A, uint32_t H) {
  for (uint32_t i = 0; i <= H; ++i)
    if (A[i] != 0) return i * 32 + static_cast<uint32_t>(std::countr_zero(A[i]));
  return 0;
}

uint32_t TMethodesBitSet::LastBit(const uint32_t* A, uint32_t H) {
  for (uint32_t i = H + 1; i-- > 0;)
    if (A[i] != 0) return i * 32 + 31 - static_cast<uint32_t>(std::countl_zero(A[i]));
  return 0;
}

uint32_t TMethodesBitSet::BitCount(const uint32_t* A, uint32_t N) {
  uint32_t n = 0;
  for (uint32_t i = 0; i < NombreMots(N); ++i) n += static_cast<uint32_t>(std::popcount(A[i]));
  return n;
}

std::string TMethodesBitSet::TraceDebug(BitSet ABitSet) {
  return TexteIntervalles(0, 31, [&](int64_t b) { return ABitSet.Contient(static_cast<TypeBitSetInterval>(b)); });
}

}  // namespace korvo
