#include "Librairies/LibrairiesKorvo/Reglages/EncodageSetOf.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

namespace {

std::string_view SansBlancsDebut(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  return t;
}

// A piece with its blanks dropped on both sides.
bool Entier(std::string_view t, int64_t& v) { return EssayerChaineEnInt64(Rogner(t), v); }

}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(std::string& AChaine, const TypeSetOfByte& ASetOf) {
  std::string r = "[";
  bool premier = true;
  int debut = -1;
  for (int e = 0; e <= 256; ++e) {
    const bool membre = e < 256 && ASetOf.Contient(static_cast<uint8_t>(e));
    if (membre && debut < 0) debut = e;
    if (!membre && debut >= 0) {
      if (!premier) r += ',';
      premier = false;
      r += std::to_string(debut);
      if (e - 1 > debut) r += ".." + std::to_string(e - 1);
      debut = -1;
    }
  }
  AChaine = r + "]";
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(std::string_view AChaine, TypeSetOfByte& ASetOf) {
  ASetOf = TypeSetOfByte{};
  const std::string texte = Rogner(AChaine);
  if (texte.size() < 2 || texte.front() != '[' || texte.back() != ']') return false;
  const std::string_view interieur = std::string_view(texte).substr(1, texte.size() - 2);
  if (SansBlancsDebut(interieur).empty()) return true;
  size_t debut = 0;
  for (;;) {
    const size_t virgule = interieur.find(',', debut);
    const std::string_view morceau = SansBlancsDebut(
        interieur.substr(debut, virgule == std::string_view::npos ? std::string_view::npos : virgule - debut));
    const size_t points = morceau.find("..");
    int64_t a = 0, b = 0;
    if (points == std::string_view::npos) {
      if (!Entier(morceau, a)) return false;
      ASetOf.Inclure(static_cast<uint8_t>(a & 0xFF));
    } else {
      if (!Entier(morceau.substr(0, points), a) || !Entier(morceau.substr(points + 2), b)) return false;
      if (morceau.substr(points + 2).find("..") != std::string_view::npos) return false;
      const int64_t bas = a & 0xFF, haut = b & 0xFF;
      for (int64_t e = bas; e <= haut; ++e) ASetOf.Inclure(static_cast<uint8_t>(e));
    }
    if (virgule == std::string_view::npos) return true;
    debut = virgule + 1;
  }
}

}  // namespace korvo
