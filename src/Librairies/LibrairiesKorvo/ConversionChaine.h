// TMethodesConversionChaine: the short text forms of settings and screens ("vrai"/"faux", dd/mm/yyyy, 52-digit
// week sets, alignments, font styles, "#RRGGBB" colours) and the reading of separated fields off a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

// The week set of the serialisation library (Valeurs/Domaine.h); the conversions below are written on its own
// operations and instantiated where it is complete.
struct TypeDomaine;

// One-byte flags, non-zero meaning set.
using TypeChampsDeBits = std::vector<uint8_t>;

enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// 0x00BBGGRR: red in the low byte.
using TColor = int32_t;

// The decimal conversion of the platform: leading blanks, an optional sign, decimal digits or "$"/"0x" and
// hexadecimal digits, nothing after; the value must fit in 32 signed bits.
bool EssayerChaineEnEntier(std::string_view texte, int32_t& valeur);
// Raises EConvertError "'%s' n'est pas une valeur entière correcte".
int32_t ChaineEnEntier(std::string_view texte);
int64_t ChaineEnInt64(std::string_view texte);
bool EssayerChaineEnInt64(std::string_view texte, int64_t& valeur);

class TMethodesConversionChaine {
 public:
  TMethodesConversionChaine() = delete;

  static std::string StrBoolean(bool AValeur);
  static std::string BooleanToString(bool AValeur) { return StrBoolean(AValeur); }
  static bool StringToBoolean(std::string_view AValeur);
  static std::string StrCardinal(uint32_t AValeur, int32_t ALongueur);
  static std::string CardinalToString(uint32_t AValeur, int32_t ALongueur) { return StrCardinal(AValeur, ALongueur); }
  static uint32_t StringToCardinal(std::string_view AValeur);
  static std::string TDateTimeToString(TDateTime AValeur, bool AAvecHeure);
  // Raises EConvertError on an impossible date or time.
  static TDateTime StringToTDateTime(std::string_view AValeur, bool AAvecHeure);
  // 52 characters, the i-th "1" when week i is in the set.
  template <class D = TypeDomaine>
  static std::string TypeDomaineToString(const D& AValeur) {
    std::string texte(52, '0');
    for (int32_t i = 1; i <= 52; ++i)
      if (AValeur.Contient(i)) texte[static_cast<size_t>(i - 1)] = '1';
    return texte;
  }
  // Every week i whose character i is "1" (characters past the end count as not "1").
  template <class D = TypeDomaine>
  static D StringToTypeDomaine(std::string_view AValeur) {
    D d;
    for (int32_t i = 1; i <= 52 && static_cast<size_t>(i) <= AValeur.size(); ++i)
      if (AValeur[static_cast<size_t>(i - 1)] == '1') d.AjouterSemaine(i);
    return d;
  }
  static std::string TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);
  static TAlignment StringToTAlignment(std::string_view AValeur);
  static std::string TAlignmentToString(TAlignment AValeur);
  static TFontStyles StringToTFontStyles(std::string_view AValeur);
  static std::string TFontStylesToString(TFontStyles AValeur);
  // Raises EConvertError on a text that is not a colour.
  static TColor StringToTColor(std::string_view AValeur);
  static std::string TColorToString(TColor AValeur);

  static std::string DecodeTexte(std::string& ATexteADecoder, std::string_view ASeparateur);
  static bool DecodeString(std::string& ATexteADecoder, std::string_view ASeparateur, std::string& AString);
  static bool DecodeInteger(std::string& ATexteADecoder, std::string_view ASeparateur, int32_t& AInteger);
  static bool DecodeCardinal(std::string& ATexteADecoder, std::string_view ASeparateur, uint32_t& ACardinal);
  static bool DecodeBoolean(std::string& ATexteADecoder, std::string_view ASeparateur, bool& ABoolean);
};

}  // namespace korvo
