#include "Librairies/LibrairiesKorvo/Encodage.h"

#include <cstring>

namespace korvo {

namespace {

// Length of the well-formed UTF-8 sequence at p (at most n bytes), 0 when malformed.
size_t LongueurSequence(const uint8_t* p, size_t n) {
  const uint8_t c = p[0];
  if (c < 0x80) return 1;
  size_t longueur;
  uint8_t min2 = 0x80, max2 = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    longueur = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    longueur = 3;
    if (c == 0xE0) min2 = 0xA0;
    if (c == 0xED) max2 = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    longueur = 4;
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;
  } else {
    return 0;
  }
  if (n < longueur) return 0;
  if (p[1] < min2 || p[1] > max2) return 0;
  for (size_t i = 2; i < longueur; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return longueur;
}

class TEncodageUTF8 final : public TEncodage {
 public:
  std::string_view Nom() const override { return "utf-8"; }
  void Encoder(std::string_view texte, std::string& octets) const override { octets.append(texte); }
  std::string Decoder(const uint8_t* octets, size_t taille) const override {
    if (EstUTF8Valide(octets, taille)) return std::string(reinterpret_cast<const char*>(octets), taille);
    std::string texte;
    texte.reserve(taille + 8);
    for (size_t i = 0; i < taille;) {
      const size_t l = LongueurSequence(octets + i, taille - i);
      if (l == 0) {
        texte.append("\xEF\xBF\xBD");
        ++i;
      } else {
        texte.append(reinterpret_cast<const char*>(octets + i), l);
        i += l;
      }
    }
    return texte;
  }
};

}  // namespace

bool EstUTF8Valide(const uint8_t* octets, size_t taille) {
  for (size_t i = 0; i < taille;) {
    // ASCII runs eight bytes at a time.
    uint64_t mot;
    if (taille - i >= 8 && (std::memcpy(&mot, octets + i, 8), (mot & 0x8080808080808080ULL) == 0)) {
      i += 8;
      continue;
    }
    if (octets[i] < 0x80) {
      ++i;
      continue;
    }
    const size_t l = LongueurSequence(octets + i, taille - i);
    if (l == 0) return false;
    i += l;
  }
  return true;
}

const TEncodage& TEncodage::UTF8() {
  static const TEncodageUTF8 encodage;
  return encodage;
}

}  // namespace korvo
