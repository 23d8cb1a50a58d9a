// TypeDeuxIntegers: a pair of signed integers ordered by X, then by Y (the keys of the sorted week ranking).
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/OrdreNaturel.h"

namespace korvo {

struct TypeDeuxIntegers {
  int32_t X = 0;
  int32_t Y = 0;

  static constexpr TypeDeuxIntegers Creer(int32_t AX, int32_t AY) { return {AX, AY}; }
  friend constexpr bool operator==(const TypeDeuxIntegers&, const TypeDeuxIntegers&) = default;
};

template <>
struct TOrdreNaturel<TypeDeuxIntegers> {
  static constexpr int Comparer(const TypeDeuxIntegers& a, const TypeDeuxIntegers& b) noexcept {
    if (a.X != b.X) return a.X < b.X ? -1 : 1;
    return (a.Y > b.Y) - (a.Y < b.Y);
  }
  static constexpr bool Egal(const TypeDeuxIntegers& a, const TypeDeuxIntegers& b) noexcept { return a == b; }
};

}  // namespace korvo
