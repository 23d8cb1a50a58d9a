// Natural orders of the value containers: the equality and three-way comparison of each element type.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

// An order gives `static int Comparer(a, b)` (negative, 0, positive) and `static bool Egal(a, b)`; a new
// container type names its element type and its order, nothing else.
template <class T>
struct TOrdreNaturel;

// Numbers: numeric order of their own type (unsigned numbers as unsigned); equality is exact.
template <class T>
requires std::is_arithmetic_v<T>
struct TOrdreNaturel<T> {
  static int Comparer(T a, T b) noexcept { return (a > b) - (a < b); }
  static bool Egal(T a, T b) noexcept { return a == b; }
};

// Object and class references: identity, ordered by address as a signed integer of the address's width
// (32-bit truncation would make distinct references compare equal on a 64-bit build).
template <class T>
struct TOrdreNaturel<T*> {
  static int Comparer(T* a, T* b) noexcept {
    const auto x = reinterpret_cast<intptr_t>(a), y = reinterpret_cast<intptr_t>(b);
    return (x > y) - (x < y);
  }
  static bool Egal(T* a, T* b) noexcept { return a == b; }
};

// Texts: ordinal order of the UTF-16 code units; equality is exact and case-sensitive.
template <>
struct TOrdreNaturel<std::string> {
  static int Comparer(const std::string& a, const std::string& b) noexcept { return ComparerOrdinalUtf16(a, b); }
  static bool Egal(const std::string& a, const std::string& b) noexcept { return a == b; }
};

// Date-times: numeric order of their day values; equality is exact equality of the two values.
template <>
struct TOrdreNaturel<TDateTime> {
  static int Comparer(TDateTime a, TDateTime b) noexcept { return (a > b) - (a < b); }
  static bool Egal(TDateTime a, TDateTime b) noexcept { return a == b; }
};

template <class O, class T>
concept OrdreDe = requires(const T& a, const T& b) {
  { O::Comparer(a, b) } -> std::convertible_to<int>;
  { O::Egal(a, b) } -> std::convertible_to<bool>;
};

}  // namespace korvo
