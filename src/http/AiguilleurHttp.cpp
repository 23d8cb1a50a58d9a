#include "http/AiguilleurHttp.h"

#include <vector>

namespace korvo {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int ValeurHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool AEchapper(unsigned char c, bool pourcent) {
  if (c <= 0x20 || c >= 0x7F) return true;
  switch (c) {
    case '"':
    case '#':
    case '<':
    case '>':
    case '?':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
      return true;
    case '%':
      return pourcent;
    default:
      return false;
  }
}

// Length of the UTF-8 sequence starting at octets[i], 0 when the bytes there are not one.
size_t LongueurUtf8(const std::vector<uint8_t>& octets, size_t i) {
  const uint8_t c = octets[i];
  size_t longueur;
  uint32_t point;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    longueur = 2;
    point = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    longueur = 3;
    point = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    longueur = 4;
    point = c & 0x07;
  } else {
    return 0;
  }
  if (i + longueur > octets.size()) return 0;
  for (size_t k = 1; k < longueur; ++k) {
    if ((octets[i + k] & 0xC0) != 0x80) return 0;
    point = (point << 6) | (octets[i + k] & 0x3F);
  }
  if ((longueur == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
      (longueur == 4 && (point < 0x10000 || point > 0x10FFFF)))
    return 0;
  return longueur;
}

}  // namespace

std::string EncoderUrl(std::string_view aTexte, uint32_t aDrapeaux) {
  const bool pourcent = (aDrapeaux & URL_ESCAPE_PERCENT) != 0;
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (const char c : aTexte) {
    const auto octet = static_cast<unsigned char>(c);
    if (AEchapper(octet, pourcent)) {
      resultat += '%';
      resultat += kHex[octet >> 4];
      resultat += kHex[octet & 0x0F];
    } else {
      resultat += c;
    }
  }
  return resultat;
}

std::string DecoderUrl(std::string_view aTexte, uint32_t /*aDrapeaux*/) {
  std::string resultat;
  resultat.reserve(aTexte.size());
  size_t i = 0;
  while (i < aTexte.size()) {
    if (aTexte[i] != '%' || i + 2 >= aTexte.size() || ValeurHex(aTexte[i + 1]) < 0 || ValeurHex(aTexte[i + 2]) < 0) {
      resultat += aTexte[i++];
      continue;
    }
    // A run of %XX sequences: the bytes that form UTF-8 characters are decoded, the others kept as written.
    const size_t debut = i;
    std::vector<uint8_t> octets;
    while (i + 2 < aTexte.size() && aTexte[i] == '%' && ValeurHex(aTexte[i + 1]) >= 0 &&
           ValeurHex(aTexte[i + 2]) >= 0) {
      octets.push_back(static_cast<uint8_t>(ValeurHex(aTexte[i + 1]) * 16 + ValeurHex(aTexte[i + 2])));
      i += 3;
    }
    for (size_t k = 0; k < octets.size();) {
      const size_t longueur = LongueurUtf8(octets, k);
      if (longueur == 0) {
        resultat.append(aTexte.substr(debut + 3 * k, 3));
        ++k;
      } else {
        resultat.append(reinterpret_cast<const char*>(octets.data() + k), longueur);
        k += longueur;
      }
    }
  }
  return resultat;
}

std::string UrlDecoderFormulaire(std::string_view aTexte) {
  std::string texte(aTexte);
  for (char& c : texte)
    if (c == '+') c = ' ';
  return UrlDecoder(texte);
}

void ExtraireParametreUrl(std::string_view aNom, std::string& aRequete, bool aDecoder, std::string& aValeur) {
  aValeur.clear();
  std::string cle = "?" + std::string(aNom) + "=";
  size_t position = aRequete.find(cle);
  if (position == std::string::npos) {
    cle[0] = '&';
    position = aRequete.find(cle);
  }
  if (position == std::string::npos) return;
  const size_t debutValeur = position + cle.size();
  const size_t suivant = aRequete.find('&', debutValeur);
  aValeur = aRequete.substr(debutValeur, suivant == std::string::npos ? std::string::npos : suivant - debutValeur);
  if (suivant != std::string::npos)
    aRequete.erase(position + 1, suivant + 1 - (position + 1));
  else
    aRequete.erase(position);
  if (aDecoder) aValeur = UrlDecoderFormulaire(aValeur);
}

}  // namespace korvo
