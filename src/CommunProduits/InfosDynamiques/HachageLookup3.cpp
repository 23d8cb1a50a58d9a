#include "CommunProduits/InfosDynamiques/HachageLookup3.h"

namespace korvo {

namespace {

constexpr uint32_t Rot(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Melanger(uint32_t& a, uint32_t& b, uint32_t& c) {
  a -= c;
  a ^= Rot(c, 4);
  c += b;
  b -= a;
  b ^= Rot(a, 6);
  a += c;
  c -= b;
  c ^= Rot(b, 8);
  b += a;
  a -= c;
  a ^= Rot(c, 16);
  c += b;
  b -= a;
  b ^= Rot(a, 19);
  a += c;
  c -= b;
  c ^= Rot(b, 4);
  b += a;
}

void Finir(uint32_t& a, uint32_t& b, uint32_t& c) {
  c ^= b;
  c -= Rot(b, 14);
  a ^= c;
  a -= Rot(c, 11);
  b ^= a;
  b -= Rot(a, 25);
  c ^= b;
  c -= Rot(b, 16);
  a ^= c;
  a -= Rot(c, 4);
  b ^= a;
  b -= Rot(a, 14);
  c ^= b;
  c -= Rot(b, 24);
}

// The little-endian word of up to four bytes.
uint32_t Mot(const uint8_t* k, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n && i < 4; ++i) v |= static_cast<uint32_t>(k[i]) << (8 * i);
  return v;
}

}  // namespace

uint32_t hashlittle(const void* ACle, size_t ALongueur, uint32_t AValeurInitiale) {
  const auto* k = static_cast<const uint8_t*>(ACle);
  uint32_t a = 0xdeadbeef + static_cast<uint32_t>(ALongueur) + AValeurInitiale;
  uint32_t b = a, c = a;
  size_t reste = ALongueur;
  while (reste > 12) {
    a += Mot(k, 4);
    b += Mot(k + 4, 4);
    c += Mot(k + 8, 4);
    Melanger(a, b, c);
    reste -= 12;
    k += 12;
  }
  if (reste == 0) return c;
  a += Mot(k, reste);
  if (reste > 4) b += Mot(k + 4, reste - 4);
  if (reste > 8) c += Mot(k + 8, reste - 8);
  Finir(a, b, c);
  return c;
}

}  // namespace korvo
