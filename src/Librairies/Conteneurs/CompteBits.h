// The number of set bits of a word, inline on every target: the processor's instruction when the build targets
// it, else a branch-free sum by halves (a plain x86-64 target would otherwise call a library routine).
#pragma once

#include <bit>
#include <cstdint>

namespace korvo {

constexpr int32_t CompterBits(uint64_t AValeur) {
#if defined(__POPCNT__)
  return std::popcount(AValeur);
#else
  uint64_t x = AValeur - ((AValeur >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int32_t>((x * 0x0101010101010101ull) >> 56);
#endif
}

}  // namespace korvo
