// Code points written as UTF-8 without a conversion library. Header-only.
#pragma once

#include <string>

namespace korvo {

// Appends the UTF-8 form of a Unicode scalar value; a surrogate or a value beyond U+10FFFF appends nothing and answers
// false.
inline bool AjouterUtf8(std::string& ATexte, char32_t ACode) {
  if (ACode > 0x10FFFF || (ACode >= 0xD800 && ACode <= 0xDFFF)) return false;
  if (ACode < 0x80) {
    ATexte += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    ATexte += static_cast<char>(0xC0 | (ACode >> 6));
    ATexte += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    ATexte += static_cast<char>(0xE0 | (ACode >> 12));
    ATexte += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    ATexte += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    ATexte += static_cast<char>(0xF0 | (ACode >> 18));
    ATexte += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    ATexte += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    ATexte += static_cast<char>(0x80 | (ACode & 0x3F));
  }
  return true;
}

}  // namespace korvo
