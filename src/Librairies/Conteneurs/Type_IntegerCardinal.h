// TypeIntegerCardinal: a (genre, number) pair ordered by Genre (signed), then Numero (unsigned), and
// TypeEnsembleIntegerCardinal, the sorted set of such pairs (pairs of resource numbers, smaller first).
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/Conteneurs/OrdreNaturel.h"

namespace korvo {

struct TypeIntegerCardinal {
  int32_t Genre = 0;
  uint32_t Numero = 0;

  static constexpr TypeIntegerCardinal Creer(int32_t AGenre, uint32_t ANumero) { return {AGenre, ANumero}; }
  friend constexpr bool operator==(const TypeIntegerCardinal&, const TypeIntegerCardinal&) = default;
};

template <>
struct TOrdreNaturel<TypeIntegerCardinal> {
  static constexpr int Comparer(const TypeIntegerCardinal& a, const TypeIntegerCardinal& b) noexcept {
    if (a.Genre != b.Genre) return a.Genre < b.Genre ? -1 : 1;
    return (a.Numero > b.Numero) - (a.Numero < b.Numero);
  }
  static constexpr bool Egal(const TypeIntegerCardinal& a, const TypeIntegerCardinal& b) noexcept { return a == b; }
};

using TypeEnsembleIntegerCardinal = TypeEnsemble<TypeIntegerCardinal>;

extern template class TypeEnsemble<TypeIntegerCardinal>;

}  // namespace korvo
