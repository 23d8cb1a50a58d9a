// Week loops of the engine: the weeks of a week set visited by their bits, ascending.
#pragma once

#include <bit>
#include <cstdint>

#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// Calls f(w) for each week w (1..52) of the set, ascending.
template <class F>
inline void PourChaqueSemaine(const TypeDomaine& ADomaine, F&& f) {
  uint64_t bits = ADomaine.Valeur() & MasqueSemainesValides;
  while (bits != 0) {
    f(static_cast<int32_t>(std::countr_zero(bits)));
    bits &= bits - 1;
  }
}

}  // namespace korvo
