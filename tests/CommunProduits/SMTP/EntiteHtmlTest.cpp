// The HTML entity table: the names of HTML 4.01 as Python's standard library lists them, and the numeric
// references of the base for characters without a name.
#include "CommunProduits/SMTP/EntiteHtml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace korvo {
namespace {

TEST(EntiteHtml, NomsEtCodes) {
  const TEntitesHtml& e = EntitesHtml();
  EXPECT_EQ(&e, &EntitesHtml());
  EXPECT_EQ(TEntitesHtml::NombreNomsHtml(), 248u);
  EXPECT_EQ(e.EntiteDuCaractere(0x20AC), "&euro;");
  EXPECT_EQ(e.EntiteDuCaractere(0xE9), "&eacute;");
  EXPECT_EQ(e.EntiteDuCaractere(0x109), "&#265;");
  EXPECT_EQ(e.EntiteDuCaractere('&'), "&amp;");
  EXPECT_EQ(e.CodeDe("&lang;"), 0x2329);
  EXPECT_EQ(e.CodeDe("&rang;"), 0x232A);
  EXPECT_EQ(e.CodeDe("&apos;"), -1);
  EXPECT_EQ(e.RemplacerNomsEntitesParCodes("&fnof;&diams;&OElig;"), "&#402;&#9830;&#338;");
  EXPECT_EQ(e.RemplacerCodesEntitesParNoms("&#160;&#265;"), "&nbsp;&#265;");
}

// The table equals html.entities.name2codepoint less the four markup names.
TEST(EntiteHtml, TableDePython) {
  FILE* f = ::popen(
      "/usr/bin/python3 -c 'import html.entities as h\n"
      "for n, c in h.name2codepoint.items():\n"
      "  if n not in (\"quot\", \"amp\", \"lt\", \"gt\"): print(n, c)'",
      "r");
  ASSERT_NE(f, nullptr);
  std::string sortie;
  char tampon[4096];
  for (size_t n; (n = fread(tampon, 1, sizeof tampon, f)) > 0;) sortie.append(tampon, n);
  ASSERT_EQ(::pclose(f), 0);
  const TEntitesHtml& e = EntitesHtml();
  std::istringstream lignes(sortie);
  std::string nom;
  int32_t code = 0;
  size_t nombre = 0;
  while (lignes >> nom >> code) {
    ++nombre;
    EXPECT_EQ(e.CodeDe("&" + nom + ";"), code) << nom;
    EXPECT_EQ(e.EntiteDuCaractere(static_cast<char32_t>(code)), "&" + nom + ";") << code;
  }
  EXPECT_EQ(nombre, TEntitesHtml::NombreNomsHtml());
}

}  // namespace
}  // namespace korvo
