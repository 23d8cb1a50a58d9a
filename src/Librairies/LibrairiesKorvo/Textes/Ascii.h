// Case of the ASCII letters only, every other byte kept: names of fields and files, extensions, protocol words.
// Independent of the process's locale, unlike std::tolower; constexpr and header-only.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

constexpr char MinusculeAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char MajusculeAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The value of a hexadecimal digit of either case, -1 for any other byte.
constexpr int ValeurChiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

inline void MettreEnMinusculesAscii(std::string& texte) {
  for (char& c : texte) c = MinusculeAscii(c);
}

constexpr bool EgalesSansCasseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (MinusculeAscii(a[i]) != MinusculeAscii(b[i])) return false;
  return true;
}

constexpr bool CommenceParSansCasseAscii(std::string_view texte, std::string_view debut) {
  return texte.size() >= debut.size() && EgalesSansCasseAscii(texte.substr(0, debut.size()), debut);
}

constexpr bool FinitParSansCasseAscii(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && EgalesSansCasseAscii(texte.substr(texte.size() - fin.size()), fin);
}

}  // namespace korvo
