// TEnsembleOrdinal<E, Min, Max>: a set of the ordinals Min..Max of E (an enumeration described with
// BOOST_DESCRIBE_ENUM, or an integer type), held as the bytes of its binary form: byte k holds the ordinals
// Bas + 8k to Bas + 8k + 7, bit 0 first, where Bas and Haut are Min and Max rounded down to a multiple of 8.
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace korvo {

namespace detail {

// The highest ordinal of a described enumeration (its values run from 0 without gaps), or of an integer type
// of one byte.
template <class E>
constexpr int32_t OrdinalMaxDefaut() {
  if constexpr (std::is_enum_v<E>) {
    static_assert(boost::describe::has_describe_enumerators<E>::value,
                  "the elements of a set must be described with BOOST_DESCRIBE_ENUM");
    return static_cast<int32_t>(boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value) - 1;
  } else {
    static_assert(std::is_integral_v<E> && sizeof(E) == 1, "a set of integers names its bounds");
    return std::is_signed_v<E> ? 127 : 255;
  }
}

}  // namespace detail

template <class E, int32_t Min = 0, int32_t Max = detail::OrdinalMaxDefaut<E>()>
class TEnsembleOrdinal {
  static_assert(std::is_enum_v<E> || std::is_integral_v<E>, "a set holds ordinals");
  static_assert(0 <= Min && Min <= Max && Max <= 255, "a set's ordinals lie within 0..255");

 public:
  using Element = E;
  static constexpr int32_t OrdinalMin = Min;
  static constexpr int32_t OrdinalMax = Max;
  static constexpr int32_t Bas = Min / 8 * 8;
  static constexpr int32_t Haut = Max / 8 * 8;
  static constexpr size_t Taille = static_cast<size_t>((Haut - Bas) / 8 + 1);

  constexpr TEnsembleOrdinal() = default;
  constexpr TEnsembleOrdinal(std::initializer_list<E> elements) {
    for (E e : elements) Inclure(e);
  }

  // An element outside Min..Max is never in the set, and is ignored by Inclure and Exclure.
  constexpr bool Contient(E e) const {
    const int32_t o = Ordinal(e);
    return o >= Min && o <= Max && (Octets[Indice(o)] & Masque(o)) != 0;
  }
  constexpr void Inclure(E e) {
    const int32_t o = Ordinal(e);
    if (o >= Min && o <= Max) Octets[Indice(o)] |= Masque(o);
  }
  constexpr void Exclure(E e) {
    const int32_t o = Ordinal(e);
    if (o >= Min && o <= Max) Octets[Indice(o)] &= static_cast<uint8_t>(~Masque(o));
  }
  constexpr bool EstVide() const {
    for (uint8_t o : Octets)
      if (o) return false;
    return true;
  }
  constexpr int32_t Nombre() const {
    int32_t n = 0;
    for (int32_t o = Min; o <= Max; ++o) n += (Octets[Indice(o)] & Masque(o)) ? 1 : 0;
    return n;
  }

  constexpr TEnsembleOrdinal& operator+=(const TEnsembleOrdinal& autre) {
    for (size_t k = 0; k < Taille; ++k) Octets[k] |= autre.Octets[k];
    return *this;
  }
  constexpr TEnsembleOrdinal& operator*=(const TEnsembleOrdinal& autre) {
    for (size_t k = 0; k < Taille; ++k) Octets[k] &= autre.Octets[k];
    return *this;
  }
  constexpr TEnsembleOrdinal& operator-=(const TEnsembleOrdinal& autre) {
    for (size_t k = 0; k < Taille; ++k) Octets[k] &= static_cast<uint8_t>(~autre.Octets[k]);
    return *this;
  }
  friend constexpr TEnsembleOrdinal operator+(TEnsembleOrdinal a, const TEnsembleOrdinal& b) { return a += b; }
  friend constexpr TEnsembleOrdinal operator*(TEnsembleOrdinal a, const TEnsembleOrdinal& b) { return a *= b; }
  friend constexpr TEnsembleOrdinal operator-(TEnsembleOrdinal a, const TEnsembleOrdinal& b) { return a -= b; }
  friend constexpr bool operator==(const TEnsembleOrdinal&, const TEnsembleOrdinal&) = default;

  // The bytes of the binary form. Only the set's own operations keep the bits outside Min..Max clear; the
  // formatter refuses a value that has one.
  std::array<uint8_t, Taille> Octets{};

 private:
  static constexpr int32_t Ordinal(E e) { return static_cast<int32_t>(e); }
  static constexpr size_t Indice(int32_t o) { return static_cast<size_t>((o - Bas) / 8); }
  static constexpr uint8_t Masque(int32_t o) { return static_cast<uint8_t>(1u << ((o - Bas) % 8)); }
};

}  // namespace korvo
