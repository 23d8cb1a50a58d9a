#include "Librairies/ComposantsTransitoires/StringListAccentSort.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"

namespace korvo {

namespace {

char MajusculeAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first position where the two texts differ, n when their first n bytes are equal; eight bytes at a time (sort
// keys share long prefixes: the keys of their ancestors).
size_t PremiereDifference(const char* a, const char* b, size_t n) noexcept {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

int32_t TStringListAccentSort::Comparer(std::string_view S1, std::string_view S2, bool ACaseSensitive) noexcept {
  if (ACaseSensitive) {
    const size_t n = std::min(S1.size(), S2.size());
    const size_t i = PremiereDifference(S1.data(), S2.data(), n);
    if (i == n) return S1.size() == S2.size() ? 0 : (S1.size() < S2.size() ? -1 : 1);
    const auto a = static_cast<unsigned char>(S1[i]);
    const auto b = static_cast<unsigned char>(S2[i]);
    if (a < 0x80 && b < 0x80) return a < b ? -1 : 1;
    // Past ASCII the UTF-16 order may differ from the byte order: from the character holding the difference on.
    size_t debut = i;
    while (debut > 0 && (static_cast<unsigned char>(S1[debut]) & 0xC0) == 0x80) --debut;
    return ComparerOrdinalUtf16(S1.substr(debut), S2.substr(debut));
  }
  // Folding touches ASCII bytes only, which never occur inside a multi-byte sequence: compare the folded prefix
  // bytewise, then let the ordinal comparison decide from the first folded difference on.
  const size_t n = std::min(S1.size(), S2.size());
  size_t i = 0;
  while (i < n && MajusculeAscii(S1[i]) == MajusculeAscii(S2[i])) ++i;
  if (i == n) return S1.size() == S2.size() ? 0 : (S1.size() < S2.size() ? -1 : 1);
  const char a = MajusculeAscii(S1[i]);
  const char b = MajusculeAscii(S2[i]);
  if (static_cast<unsigned char>(a) < 0x80 && static_cast<unsigned char>(b) < 0x80) return a < b ? -1 : 1;
  // A multi-byte character decides: back to its first byte and compare the rest unfolded (only the character at
  // the difference matters for the order).
  size_t debut = i;
  while (debut > 0 && (static_cast<unsigned char>(S1[debut]) & 0xC0) == 0x80) --debut;
  return ComparerOrdinalUtf16(S1.substr(debut), S2.substr(debut));
}

void TStringListAccentSort::TrierStable() {
  const bool sensible = CaseSensitive;
  std::stable_sort(FLignes.begin(), FLignes.end(),
                   [sensible](const std::string& a, const std::string& b) { return Comparer(a, b, sensible) < 0; });
}

}  // namespace korvo
