// Binary searches over sorted positions, shared by the containers: the caller compares the element at a position
// with the one sought (negative, 0 or positive).
#pragma once

#include <cstdint>

namespace korvo {

// Middle of lo and hi without signed overflow.
inline int32_t MilieuDichotomie(int32_t lo, int32_t hi) {
  return static_cast<int32_t>((static_cast<uint32_t>(lo) + static_cast<uint32_t>(hi)) >> 1);
}

// Positions ADebut to AFin - 1: true with the position of a match, or false with the insertion position.
template <class Comparaison>
bool ChercherDichotomie(int32_t ADebut, int32_t AFin, Comparaison comparer, int32_t& APos) {
  int32_t lo = ADebut, hi = AFin - 1;
  while (lo <= hi) {
    const int32_t mid = MilieuDichotomie(lo, hi);
    const int c = comparer(mid);
    if (c == 0) {
      APos = mid;
      return true;
    }
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  APos = lo;
  return false;
}

// As ChercherDichotomie, but a match answers the first of the equal positions.
template <class Comparaison>
bool ChercherPremierDichotomie(int32_t ADebut, int32_t AFin, Comparaison comparer, int32_t& APos) {
  int32_t lo = ADebut, hi = AFin - 1;
  bool trouve = false;
  while (lo <= hi) {
    const int32_t mid = MilieuDichotomie(lo, hi);
    const int c = comparer(mid);
    if (c < 0) {
      lo = mid + 1;
    } else {
      if (c == 0) trouve = true;
      hi = mid - 1;
    }
  }
  APos = lo;
  return trouve;
}

}  // namespace korvo
