// TGUID: 16-byte interface and class identifiers, parsed at compile time from their registry form.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace korvo {

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
  constexpr bool EstNul() const { return *this == TGUID{}; }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with upper-case digits, as the registry writes them.
  std::string EnChaine() const;
  // Parses the braced form (braces optional, any case); false when malformed.
  static bool Essayer(std::string_view texte, TGUID& resultat);
  // A new random (version 4) GUID from the system's cryptographic generator.
  static TGUID Nouveau();
  // The 16 bytes as Windows stores a GUID: D1, D2, D3 little-endian, then D4.
  std::array<uint8_t, 16> Octets() const;
  static TGUID DepuisOctets(const uint8_t* octets);
};

namespace detail {
consteval uint32_t ChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  throw "chiffre hexadécimal attendu";  // not a constant expression: a compile error
}
consteval uint32_t LireHexa(std::string_view s, size_t debut, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v = v * 16 + ChiffreHexa(s[debut + i]);
  return v;
}
}  // namespace detail

// Compile-time GUID from "{9F05F894-1D75-4419-9290-49726A62FAA8}"; a malformed literal does not compile.
consteval TGUID Guid(std::string_view s) {
  if (s.size() != 38 || s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
    throw "GUID mal formé";
  TGUID g;
  g.D1 = detail::LireHexa(s, 1, 8);
  g.D2 = static_cast<uint16_t>(detail::LireHexa(s, 10, 4));
  g.D3 = static_cast<uint16_t>(detail::LireHexa(s, 15, 4));
  g.D4[0] = static_cast<uint8_t>(detail::LireHexa(s, 20, 2));
  g.D4[1] = static_cast<uint8_t>(detail::LireHexa(s, 22, 2));
  for (size_t i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(detail::LireHexa(s, 25 + 2 * i, 2));
  return g;
}

}  // namespace korvo

template <>
struct std::hash<korvo::TGUID> {
  size_t operator()(const korvo::TGUID& g) const noexcept {
    uint64_t a, b;
    std::memcpy(&a, &g, 8);
    std::memcpy(&b, reinterpret_cast<const char*>(&g) + 8, 8);
    return std::hash<uint64_t>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
  }
};
