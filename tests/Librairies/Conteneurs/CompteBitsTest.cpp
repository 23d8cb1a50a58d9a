// The count of set bits against a bit-by-bit count, on both forms (the instruction's where the build has it).
#include <gtest/gtest.h>

#include <cstdint>

#include "Librairies/Conteneurs/CompteBits.h"

namespace korvo {
namespace {

int32_t CompterUnParUn(uint64_t AValeur) {
  int32_t n = 0;
  for (; AValeur != 0; AValeur >>= 1) n += static_cast<int32_t>(AValeur & 1u);
  return n;
}

TEST(CompteBitsTest, EgalAuCompteBitParBit) {
  const uint64_t cas[] = {0,
                          1,
                          0x8000000000000000ull,
                          0xFFFFFFFFFFFFFFFFull,
                          0x001FFFFFFFFFFFFEull,  // the 52 weeks of a week set
                          0x5555555555555555ull,
                          0xAAAAAAAAAAAAAAAAull,
                          0x24924924ull,
                          0x0123456789ABCDEFull};
  for (uint64_t v : cas) EXPECT_EQ(CompterBits(v), CompterUnParUn(v)) << std::hex << v;
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 1000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    ASSERT_EQ(CompterBits(x), CompterUnParUn(x)) << std::hex << x;
  }
  static_assert(CompterBits(0xFFull) == 8);
}

}  // namespace
}  // namespace korvo
