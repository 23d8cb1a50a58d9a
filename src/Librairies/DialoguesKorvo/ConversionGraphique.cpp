#include "Librairies/DialoguesKorvo/ConversionGraphique.h"

#include <array>
#include <cstdio>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

// The system's colours by index (scroll bar, desktop, active caption, ... as the classic light scheme has them),
// 0x00BBGGRR.
constexpr std::array<uint32_t, 31> kCouleursSysteme = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

TColor TMethodesConversionGraphique::StringToTColor(std::string_view AValeur) {
  int32_t valeur = 0;
  return EssayerChaineEnEntier(AValeur, valeur) ? valeur : 0;
}

std::string TMethodesConversionGraphique::TColorToString(TColor AValeur) { return std::to_string(AValeur); }

TColor TMethodesConversionGraphique::StringHtmlToTColor(std::string_view AValeur) {
  const auto refuser = [&]() -> TColor {
    throw EConvertError("'" + std::string(AValeur) + "' n'est pas une couleur #RRGGBB correcte");
  };
  if (AValeur.size() != 7 || AValeur[0] != '#') return refuser();
  uint32_t rgb = 0;
  for (size_t i = 1; i < 7; ++i) {
    const int chiffre = Hexa(AValeur[i]);
    if (chiffre < 0) return refuser();
    rgb = rgb << 4 | static_cast<uint32_t>(chiffre);
  }
  // RRGGBB read; the colour value is 00BBGGRR.
  return static_cast<TColor>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

std::string TMethodesConversionGraphique::TColorToStringHtml(TColor AValeur) {
  return TMethodesConversionChaine::TColorToString(AValeur);
}

TFontStyles TMethodesConversionGraphique::StringToTFontStyles(std::string_view AValeur) {
  return TMethodesConversionChaine::StringToTFontStyles(AValeur);
}

std::string TMethodesConversionGraphique::TFontStylesToString(TFontStyles AValeur) {
  return TMethodesConversionChaine::TFontStylesToString(AValeur);
}

TTripleCouleur TMethodesConversionGraphique::ColorToTriple(TColor AColor) {
  auto v = static_cast<uint32_t>(AColor);
  if (v & 0xFF000000u) {
    const uint32_t index = v & 0xFFu;
    v = index < kCouleursSysteme.size() ? kCouleursSysteme[index] : 0;
  }
  return TTripleCouleur{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

}  // namespace korvo
