// Text conversions of the serialisation layer, on the foundation's routines: UTF-8 to and from UTF-16, the ANSI
// code page, and the locale-aware comparison (French collation) of UTF-8 and UTF-16 texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

inline std::u16string Utf8VersUtf16(std::string_view texte) { return VersUtf16(texte); }
inline std::string Utf16VersUtf8(std::u16string_view texte) { return VersUtf8(texte); }
inline std::string Utf16VersUtf8(const char16_t* texte, size_t longueur) { return VersUtf8({texte, longueur}); }

// The ANSI code page: characters it lacks become "?".
std::string AnsiVersUtf8(const uint8_t* octets, size_t longueur);
std::string Utf8VersAnsi(std::string_view texte);

// -1, 0 or 1; ignorerCasse compares letters regardless of case (accents still count).
inline int32_t ComparerTextesLocale(std::string_view a, std::string_view b, bool ignorerCasse) {
  return ComparerChaines(a, b, ignorerCasse ? NORM_IGNORECASE : 0);
}
inline int32_t ComparerTextesLocale(std::u16string_view a, std::u16string_view b, bool ignorerCasse) {
  return ComparerTextesLocale(VersUtf8(a), VersUtf8(b), ignorerCasse);
}

}  // namespace korvo
