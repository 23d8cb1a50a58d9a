// URL percent coding and the taking of a parameter out of a query string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

// Also escape "%" (without it a "%" is left as it is).
inline constexpr uint32_t URL_ESCAPE_PERCENT = 0x1000;

// Escapes blanks, controls, non-ASCII bytes and the characters unsafe in a URL ("?" and "#" included) as %XX of the
// text's UTF-8 bytes.
std::string EncoderUrl(std::string_view aTexte, uint32_t aDrapeaux);
// Turns %XX sequences into bytes read as UTF-8; a sequence that is not hexadecimal, or whose bytes are not UTF-8, is
// kept as received. No flag changes it.
std::string DecoderUrl(std::string_view aTexte, uint32_t aDrapeaux);

inline std::string UrlEncoder(std::string_view aTexte) { return EncoderUrl(aTexte, URL_ESCAPE_PERCENT); }
// "+" is left as it is.
inline std::string UrlDecoder(std::string_view aTexte) { return DecoderUrl(aTexte, 0); }
// "+" is a blank.
std::string UrlDecoderFormulaire(std::string_view aTexte);

// Finds "?aNom=" or "&aNom=" (exact case) in aRequete, gives its value and removes the parameter from aRequete;
// an empty value and aRequete unchanged when absent.
void ExtraireParametreUrl(std::string_view aNom, std::string& aRequete, bool aDecoder, std::string& aValeur);

}  // namespace korvo
