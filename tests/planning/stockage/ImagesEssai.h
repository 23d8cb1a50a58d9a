// Pictures of the storage tests: an uncompressed bitmap built from its rows.
#pragma once

#include <cstdint>
#include <vector>

namespace korvo::tests {

inline void Ajouter(std::vector<uint8_t>& o, uint32_t v, int octets) {
  for (int i = 0; i < octets; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bitmap of `bits` per pixel whose pixel rows (already padded, bottom row first unless `hauteur` < 0) are given.
inline std::vector<uint8_t> Bitmap(int32_t largeur, int32_t hauteur, uint16_t bits,
                                   const std::vector<uint32_t>& palette, const std::vector<uint8_t>& lignes) {
  std::vector<uint8_t> o = {'B', 'M'};
  const uint32_t debut = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
  Ajouter(o, debut + static_cast<uint32_t>(lignes.size()), 4);
  Ajouter(o, 0, 4);
  Ajouter(o, debut, 4);
  Ajouter(o, 40, 4);
  Ajouter(o, static_cast<uint32_t>(largeur), 4);
  Ajouter(o, static_cast<uint32_t>(hauteur), 4);
  Ajouter(o, 1, 2);
  Ajouter(o, bits, 2);
  Ajouter(o, 0, 4);  // uncompressed
  Ajouter(o, static_cast<uint32_t>(lignes.size()), 4);
  Ajouter(o, 2835, 4);
  Ajouter(o, 2835, 4);
  Ajouter(o, static_cast<uint32_t>(palette.size()), 4);
  Ajouter(o, 0, 4);
  for (uint32_t c : palette) Ajouter(o, c, 4);
  o.insert(o.end(), lignes.begin(), lignes.end());
  return o;
}

}  // namespace korvo::tests
