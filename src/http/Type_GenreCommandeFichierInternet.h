// TypeGenreCommandeFichierInternet: what a declared web file is for (numbered, not numbered, left to a bundle,
// a bundle itself), and TypeGenresEspace, the set of web-space numbers 0 to 255.
#pragma once

#include <bitset>
#include <cstdint>

namespace korvo {

enum class TypeGenreCommandeFichierInternet : uint8_t {
  CommandeFichierInternet_Numeroter = 0,
  CommandeFichierInternet_NePasNumeroter = 1,
  CommandeFichierInternet_Ignorer = 2,
  CommandeFichierInternet_Regrouper = 3,
};

// Web space w is bit w (32 bytes).
using TypeGenresEspace = std::bitset<256>;

}  // namespace korvo
