#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"

#include <cstddef>
#include <cstdint>

namespace korvo {

namespace {

// The code point starting at `i`, or -1 when the sequence there is malformed or cut.
int32_t DecoderPoint(std::string_view s, size_t i) noexcept {
  const auto octet = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = octet(i);
  if (c < 0x80) return c;
  size_t n;
  int32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3;
    cp = c & 0x07;
  } else {
    return -1;
  }
  if (i + n >= s.size()) return -1;
  for (size_t k = 1; k <= n; ++k) {
    const uint8_t suite = octet(i + k);
    if ((suite & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (suite & 0x3F);
  }
  return cp;
}

// The first UTF-16 code unit of a code point: the high surrogate for one above U+FFFF.
int32_t PremiereUnite(int32_t cp) noexcept { return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp; }

int Signe(int32_t d) noexcept { return (d > 0) - (d < 0); }

}  // namespace

int ComparerOrdinalUtf16(std::string_view a, std::string_view b) noexcept {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i == n) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  const int octets = Signe(static_cast<int32_t>(static_cast<uint8_t>(a[i])) - static_cast<uint8_t>(b[i]));
  // Both texts agree up to i: step back to the start of the character holding the first difference.
  size_t debut = i;
  while (debut > 0 && (static_cast<uint8_t>(a[debut]) & 0xC0) == 0x80) --debut;
  const int32_t pa = DecoderPoint(a, debut);
  const int32_t pb = DecoderPoint(b, debut);
  if (pa < 0 || pb < 0) return octets;
  const int32_t ua = PremiereUnite(pa), ub = PremiereUnite(pb);
  if (ua != ub) return Signe(ua - ub);
  return pa != pb ? Signe(pa - pb) : octets;
}

}  // namespace korvo
