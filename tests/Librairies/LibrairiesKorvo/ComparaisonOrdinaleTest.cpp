#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo {
namespace {

struct CasOrdinal {
  std::string a, b;
  int attendu;
};

TEST(ComparaisonOrdinaleTest, OrdreDesUnitesUtf16) {
  const std::string emoji = "\xF0\x9F\x98\x80";     // U+1F600: D83D DE00
  const std::string prive = "\xEE\x80\x80";         // U+E000
  const std::string pleineChasse = "\xEF\xBC\xA1";  // U+FF21
  const std::string hangul = "\xED\x9F\xBF";        // U+D7FF, below the surrogates
  const std::vector<CasOrdinal> cas = {
      {"", "", 0},
      {"", "a", -1},
      {"a", "", 1},
      {"abc", "abc", 0},
      {"B", "a", -1},
      {"ab", "abc", -1},
      {"\xC3\xA9", "z", 1},       // é after z
      {emoji, pleineChasse, -1},  // bytes say the opposite
      {"x" + emoji, "x" + prive, -1},
      {hangul, emoji, -1},
      {emoji, "\xF0\x9F\x98\x81", -1},  // same high surrogate, low decides
      {"\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", -1},
      {"a\xFF", "a\xFE", 1},  // malformed: byte order
  };
  for (const CasOrdinal& c : cas) {
    EXPECT_EQ(ComparerOrdinalUtf16(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    EXPECT_EQ(ComparerOrdinalUtf16(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
  }
  EXPECT_GT(std::string(emoji).compare(pleineChasse), 0);  // byte order differs
}

}  // namespace
}  // namespace korvo
