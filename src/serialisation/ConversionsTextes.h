// Text conversions and comparisons of the serialisation layer: UTF-8 to and from UTF-16, the ANSI code page,
// and the locale-aware comparison (French collation, fixed whatever the machine's locale).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

std::u16string Utf8VersUtf16(std::string_view texte);
std::string Utf16VersUtf8(const char16_t* texte, size_t longueur);
inline std::string Utf16VersUtf8(std::u16string_view texte) { return Utf16VersUtf8(texte.data(), texte.size()); }

// The ANSI code page (the foundation's Windows-1252 encoding): characters it lacks become "?".
std::string AnsiVersUtf8(const uint8_t* octets, size_t longueur);
std::string Utf8VersAnsi(std::string_view texte);

// -1, 0 or 1 in the French collation order; ignorerCasse compares letters regardless of case (accents still
// count).
int32_t ComparerTextesLocale(std::u16string_view a, std::u16string_view b, bool ignorerCasse);
int32_t ComparerTextesLocale(std::string_view a, std::string_view b, bool ignorerCasse);

}  // namespace korvo
