// TMethodesConversionGraphique: the text forms of colours (decimal, "#RRGGBB") and font styles, and the split of a
// colour, system colours resolved, into its three bytes. No Qt header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

// Blue, green, red.
struct TTripleCouleur {
  uint8_t Bleu = 0;
  uint8_t Vert = 0;
  uint8_t Rouge = 0;
  bool operator==(const TTripleCouleur&) const = default;
};

// A system colour: the high byte set, the system's colour index in the low byte.
inline constexpr TColor kCouleurSysteme = static_cast<TColor>(0xFF000000u);

class TMethodesConversionGraphique {
 public:
  TMethodesConversionGraphique() = delete;

  // Decimal, or hexadecimal after "$"; 0 when the text is not an integer.
  static TColor StringToTColor(std::string_view AValeur);
  static std::string TColorToString(TColor AValeur);
  // "#RRGGBB" exactly (upper or lower case); EConvertError for any other text, nothing read in part.
  static TColor StringHtmlToTColor(std::string_view AValeur);
  static std::string TColorToStringHtml(TColor AValeur);
  static TFontStyles StringToTFontStyles(std::string_view AValeur);
  static std::string TFontStylesToString(TFontStyles AValeur);
  // The colour after the system-colour lookup (an unknown system index gives black).
  static TTripleCouleur ColorToTriple(TColor AColor);
};

}  // namespace korvo
