// TypeVersion: a version value (byte-sized numbers, major first, and the application's name); versions compare
// number by number, a proper prefix being smaller, the name taking no part.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

struct TypeVersion {
  std::vector<uint8_t> Numeros;
  std::string NomApplication;

  static TypeVersion Create(std::vector<uint8_t> ANumeros, std::string ANomApplication);
  // The name and the first ANombre numbers of AVersion, padded with 0 when it has fewer.
  static TypeVersion Create(const TypeVersion& AVersion, int32_t ANombre);

  // The numbers from position ADebut on, in decimal, joined by the separator ("12.0.3").
  std::string EnChaine(std::string_view ASeparateur = ".", int32_t ADebut = 0) const;
  // -1, 0 or 1: the first differing number decides; a proper prefix is smaller.
  static int32_t ComparerNumeros(std::span<const uint8_t> A, std::span<const uint8_t> B);
  static int32_t Comparer(const TypeVersion& A, const TypeVersion& B);
  // The first number, 0 when there is none.
  uint8_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros.front(); }

  friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) == 0; }
  friend std::strong_ordering operator<=>(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) <=> 0; }
};

}  // namespace korvo
