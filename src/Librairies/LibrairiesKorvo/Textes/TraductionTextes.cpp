#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <vector>

namespace korvo {

namespace {

std::u32string Points(std::string_view s) {
  std::u32string r;
  int32_t i = 0;
  const int32_t n = static_cast<int32_t>(s.size());
  while (i < n) {
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, n, c);
    r += static_cast<char32_t>(c < 0 ? 0xFFFD : c);
  }
  return r;
}

void Ajouter(std::string& r, char32_t c) {
  uint8_t tampon[4];
  int32_t n = 0;
  U8_APPEND_UNSAFE(tampon, n, static_cast<UChar32>(c));
  r.append(reinterpret_cast<const char*>(tampon), static_cast<size_t>(n));
}

std::string Utf8(std::u32string_view s) {
  std::string r;
  for (char32_t c : s) Ajouter(r, c);
  return r;
}

std::string RemplacerTout(std::string_view s, std::string_view de, std::string_view par) {
  std::string r;
  size_t i = 0;
  for (size_t p; (p = s.find(de, i)) != std::string_view::npos; i = p + de.size())
    r.append(s.substr(i, p - i)).append(par);
  r.append(s.substr(i));
  return r;
}

std::u32string Couper(std::u32string_view t, size_t largeur, std::u32string_view saut) {
  if (t.size() <= largeur) return std::u32string(t);
  if (size_t p = t.find(saut); p != std::u32string_view::npos)
    return Couper(t.substr(0, p), largeur, saut) + std::u32string(saut) +
           Couper(t.substr(p + saut.size()), largeur, saut);
  size_t coupe = largeur;
  for (size_t k = largeur; k > 0; --k)
    if (t[k - 1] == U' ') {
      coupe = k;
      break;
    }
  return std::u32string(t.substr(0, coupe)) + std::u32string(saut) + Couper(t.substr(coupe), largeur, saut);
}

}  // namespace

std::string EncoderCaracteresNonRepresentables(std::string_view texte, const TEncodage& encodage,
                                               const TEntitesSgml& entites) {
  std::string r(texte);
  // Each round replaces one character for good, so the rounds are bounded by the distinct characters.
  for (;;) {
    std::string octets;
    encodage.Encoder(r, octets);
    std::string retour = encodage.Decoder(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    if (retour == r) return r;
    const std::u32string a = Points(r), b = Points(retour);
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    if (k >= a.size()) return r;
    std::string caractere;
    Ajouter(caractere, a[k]);
    r = RemplacerTout(r, caractere, entites.EntiteDuCaractere(a[k]));
  }
}

std::string EncoderEntitesXml(std::string_view texte, bool avecGuillemets) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        if (avecGuillemets) {
          r += "&quot;";
          break;
        }
        [[fallthrough]];
      default:
        r += c;
    }
  }
  return r;
}

std::string DecoderEntites(std::string_view texte, const TEntitesSgml& entites, bool garderAscii) {
  const std::string numerique = entites.RemplacerNomsEntitesParCodes(texte);
  std::string r;
  bool restees = false;
  size_t i = 0;
  while (i < numerique.size()) {
    size_t debut = numerique.find("&#", i);
    if (debut == std::string::npos) break;
    size_t fin = numerique.find(';', debut);  // present: checked above
    r.append(numerique, i, debut - i);
    uint32_t code = static_cast<uint32_t>(std::stoul(numerique.substr(debut + 2, fin - debut - 2)));
    if (garderAscii && code < 128) {
      r.append(numerique, debut, fin - debut + 1);
      restees = true;
    } else {
      // A lone surrogate half names no character.
      Ajouter(r, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
    }
    i = fin + 1;
  }
  if (i < numerique.size()) r.append(numerique, i);
  return restees ? entites.RemplacerCodesEntitesParNoms(r) : r;
}

std::string RemplacerFinsDeLigneParBr(std::string_view texte) { return RemplacerTout(texte, "\r\n", "<br>\r\n"); }

std::string AjusterFinsDeLigne(std::string_view texte, TStyleFinDeLigne style) {
  const std::string_view saut = style == tlbsLF ? "\n" : "\r\n";
  std::string r;
  r.reserve(texte.size());
  // The text between two breaks copied at once (found by one pass, not a search of the set at each byte).
  const auto saute = [](char c) { return c == '\r' || c == '\n'; };
  for (size_t i = 0; i < texte.size();) {
    const size_t fin = static_cast<size_t>(std::find_if(texte.begin() + i, texte.end(), saute) - texte.begin());
    r.append(texte, i, fin - i);
    if (fin == texte.size()) break;
    r += saut;
    i = fin + (texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n' ? 2 : 1);
  }
  return r;
}

std::string CouperLignes(std::string_view texte, int32_t largeur, TStyleFinDeLigne style) {
  if (largeur < 1) return std::string(texte);
  const std::u32string saut = style == tlbsLF ? U"\n" : U"\r\n";
  return Utf8(Couper(Points(texte), static_cast<size_t>(largeur), saut));
}

}  // namespace korvo
