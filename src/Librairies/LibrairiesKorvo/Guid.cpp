#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <openssl/rand.h>

#include <cstdio>
#include <stdexcept>

namespace korvo {

static_assert(sizeof(TGUID) == 16);

std::string TGUID::EnChaine() const {
  char tampon[39];
  std::snprintf(tampon, sizeof tampon, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1],
                D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return tampon;
}

namespace {}  // namespace

bool TGUID::Essayer(std::string_view texte, TGUID& resultat) {
  if (texte.size() == 38) {
    if (texte.front() != '{' || texte.back() != '}') return false;
    texte = texte.substr(1, 36);
  }
  if (texte.size() != 36 || texte[8] != '-' || texte[13] != '-' || texte[18] != '-' || texte[23] != '-') return false;
  uint8_t octets[16];
  size_t n = 0;
  for (size_t i = 0; i < texte.size();) {
    if (texte[i] == '-') {
      ++i;
      continue;
    }
    const int h = ValeurChiffreHexa(texte[i]), l = ValeurChiffreHexa(texte[i + 1]);
    if (h < 0 || l < 0) return false;
    octets[n++] = static_cast<uint8_t>(h * 16 + l);
    i += 2;
  }
  TGUID g;
  g.D1 = (uint32_t{octets[0]} << 24) | (uint32_t{octets[1]} << 16) | (uint32_t{octets[2]} << 8) | octets[3];
  g.D2 = static_cast<uint16_t>((octets[4] << 8) | octets[5]);
  g.D3 = static_cast<uint16_t>((octets[6] << 8) | octets[7]);
  for (int i = 0; i < 8; ++i) g.D4[i] = octets[8 + i];
  resultat = g;
  return true;
}

TGUID TGUID::Nouveau() {
  uint8_t octets[16];
  if (RAND_bytes(octets, sizeof octets) != 1) throw std::runtime_error("RAND_bytes");
  octets[7] = static_cast<uint8_t>((octets[7] & 0x0F) | 0x40);  // high nibble of D3
  octets[8] = static_cast<uint8_t>((octets[8] & 0x3F) | 0x80);
  return DepuisOctets(octets);
}

std::array<uint8_t, 16> TGUID::Octets() const {
  std::array<uint8_t, 16> o{};
  for (int i = 0; i < 4; ++i) o[i] = static_cast<uint8_t>(D1 >> (8 * i));
  o[4] = static_cast<uint8_t>(D2);
  o[5] = static_cast<uint8_t>(D2 >> 8);
  o[6] = static_cast<uint8_t>(D3);
  o[7] = static_cast<uint8_t>(D3 >> 8);
  for (int i = 0; i < 8; ++i) o[8 + i] = D4[i];
  return o;
}

TGUID TGUID::DepuisOctets(const uint8_t* o) {
  TGUID g;
  g.D1 = uint32_t{o[0]} | (uint32_t{o[1]} << 8) | (uint32_t{o[2]} << 16) | (uint32_t{o[3]} << 24);
  g.D2 = static_cast<uint16_t>(o[4] | (o[5] << 8));
  g.D3 = static_cast<uint16_t>(o[6] | (o[7] << 8));
  for (int i = 0; i < 8; ++i) g.D4[i] = o[8 + i];
  return g;
}

}  // namespace korvo
