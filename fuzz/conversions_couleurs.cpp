// Colour texts as they come from skin files and settings ("#RRGGBB", decimal or "$" integers, font style names),
// and pixels recoloured between colour sets. Each reader answers or raises the conversion error; what it accepts
// survives a round trip. The recolouring keeps each pixel's fourth byte and leaves magenta, white, black and (by
// default) grey alone.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"
#include "Librairies/DialoguesKorvo/ConversionGraphique.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace {

using namespace korvo;
using G = TMethodesConversionGraphique;

void LireTextes(std::string_view texte) {
  try {
    const TColor c = G::StringHtmlToTColor(texte);
    if (static_cast<uint32_t>(c) > 0xFFFFFFu) __builtin_trap();
    std::string attendu(texte);
    std::transform(attendu.begin(), attendu.end(), attendu.begin(),
                   [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
    if (G::TColorToStringHtml(c) != attendu) __builtin_trap();
  } catch (const EConvertError&) {
  }
  const TColor c = G::StringToTColor(texte);
  if (G::StringToTColor(G::TColorToString(c)) != c) __builtin_trap();
  const TFontStyles styles = G::StringToTFontStyles(texte);
  if (G::StringToTFontStyles(G::TFontStylesToString(styles)) != styles) __builtin_trap();
  (void)G::ColorToTriple(c);
}

uint32_t Mot(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// First byte: options and the number of correspondences (up to 7), then 8 bytes a correspondence, then the pixels.
void Recolorier(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return;
  const uint8_t options = donnees[0];
  const size_t paires = std::min<size_t>(options & 7, (taille - 1) / 8);
  TBitmapChangeColor change;
  change.SetIgnoreNiveauxGris(!(options & 0x10));
  change.SetChangeSeulementCouleursDuJeuDeCouleur(options & 0x20);
  for (size_t i = 0; i < paires; ++i) {
    const uint8_t* p = donnees + 1 + 8 * i;
    change.AjouterCouleursEnCorrespondance(static_cast<TColor>(Mot(p) & 0xFFFFFF),
                                           static_cast<TColor>(Mot(p + 4) & 0xFFFFFF));
  }
  const size_t debut = 1 + 8 * paires;
  std::vector<uint32_t> pixels((taille - debut) / 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Mot(donnees + debut + 4 * i);
  const std::vector<uint32_t> avant = pixels;
  const int64_t largeur = options & 0x40 ? 1 : static_cast<int64_t>(pixels.size());
  const int64_t hauteur = options & 0x40 ? static_cast<int64_t>(pixels.size()) : 1;
  if (change.ChangePixels(pixels.data(), largeur, hauteur) != !pixels.empty()) __builtin_trap();
  for (size_t i = 0; i < pixels.size(); ++i) {
    if ((pixels[i] & 0xFF000000u) != (avant[i] & 0xFF000000u)) __builtin_trap();
    const TypeCouleurRGB p = TUtilitairesCouleur::PixelEnRGB(avant[i]);
    const uint32_t rgb = avant[i] & 0xFFFFFFu;
    const bool garde = rgb == 0xFF00FFu || rgb == 0xFFFFFFu || rgb == 0 ||
                       (change.IgnoreNiveauxGris() && TUtilitairesCouleur::EstUnNiveauDeGris(p));
    if (garde && pixels[i] != avant[i]) __builtin_trap();
  }
  // Each distinct colour is converted at most once.
  std::vector<uint32_t> couleurs(avant.size());
  std::transform(avant.begin(), avant.end(), couleurs.begin(), [](uint32_t x) { return x & 0xFFFFFFu; });
  std::sort(couleurs.begin(), couleurs.end());
  const size_t distinctes = std::unique(couleurs.begin(), couleurs.end()) - couleurs.begin();
  if (change.NombreConversions() > distinctes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  LireTextes(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  Recolorier(donnees, taille);
  return 0;
}
