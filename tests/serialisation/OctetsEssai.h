// Helpers of the serialisation tests: byte vectors of streams and fixtures written in hexadecimal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo::tests {

using Octets = std::vector<uint8_t>;

inline Octets Hexa(std::string_view texte) {
  Octets octets;
  auto chiffre = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  for (size_t i = 0; i < texte.size();) {
    if (texte[i] == ' ') {
      ++i;
      continue;
    }
    octets.push_back(static_cast<uint8_t>(chiffre(texte[i]) * 16 + chiffre(texte[i + 1])));
    i += 2;
  }
  return octets;
}

inline Octets Chaine(std::string_view texte) {
  Octets octets{static_cast<uint8_t>(texte.size()), 0, 0, 0};
  octets.insert(octets.end(), texte.begin(), texte.end());
  return octets;
}

inline Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace korvo::tests
