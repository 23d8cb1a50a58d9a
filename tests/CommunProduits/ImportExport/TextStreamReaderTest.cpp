// The line reader of text streams: decoding once, line breaks, rewinding, encodings.
#include <gtest/gtest.h>

#include "CommunProduits/ImportExport/TextStreamReader.h"
#include "TexteEssai.h"

namespace korvo {
namespace {

using essai::FluxDe;

TEST(TextStreamReader, FluxVideSansLigneEtFinApresUneLecture) {
  auto flux = FluxDe("");
  TTextStreamReader lecteur(*flux);
  EXPECT_FALSE(lecteur.Eof());
  EXPECT_EQ(lecteur.ReadLine(), "");
  EXPECT_TRUE(lecteur.Eof());
  EXPECT_EQ(lecteur.GetNbLignes(), 0);
}

TEST(TextStreamReader, CoupuresDeLignes) {
  struct Cas {
    std::string Texte;
    std::vector<std::string> Lignes;
  };
  const Cas cas[] = {
      {"a\r\nb\r\n", {"a", "b"}},            // final break adds no line
      {"a\r\nb", {"a", "b"}},                // no final break
      {"a\rb\nc", {"a", "b", "c"}},          // lone CR and lone LF
      {"a\n\r\nb", {"a", "", "b"}},          // empty line kept
      {"\r\n", {""}},                        // one empty line
      {"a\r\n\r\n", {"a", ""}},              // only the last break is dropped
      {"a;b\r\nc", {"a;b", "c"}},            // separators are text here
      {std::string("a\0b\r\nc", 6), {"a"}},  // NUL ends the text
  };
  for (const Cas& c : cas) {
    auto flux = FluxDe(c.Texte);
    TTextStreamReader lecteur(*flux, &TEncodage::UTF8());
    std::vector<std::string> lues;
    while (!lecteur.Eof()) lues.push_back(lecteur.ReadLine());
    EXPECT_EQ(lues, c.Lignes) << c.Texte;
    EXPECT_EQ(lecteur.AllLines(), c.Lignes);
    EXPECT_EQ(lecteur.NumeroLigne(), static_cast<int32_t>(c.Lignes.size()));
  }
}

TEST(TextStreamReader, RembobinerDecodeDeNouveauLeFlux) {
  auto flux = FluxDe("un\r\ndeux\r\n");
  TTextStreamReader lecteur(*flux, &TEncodage::UTF8());
  EXPECT_EQ(lecteur.ReadLine(), "un");
  EXPECT_EQ(lecteur.NumeroLigne(), 1);
  // The stream changes in between: the next reading sees it.
  flux->SetPosition(0);
  flux->WriteBuffer("UN", 2);
  EXPECT_EQ(lecteur.ReadLine(), "deux");
  lecteur.Rembobiner();
  EXPECT_FALSE(lecteur.Eof());
  EXPECT_EQ(lecteur.NumeroLigne(), 0);
  EXPECT_EQ(lecteur.ReadLine(), "UN");
  EXPECT_EQ(flux->GetPosition(), flux->GetSize());
}

TEST(TextStreamReader, LaMarqueChoisitLEncodageSinonCeluiDonne) {
  struct Cas {
    std::string Octets;
    const TEncodage* Defaut;
    std::string Ligne;
  };
  const Cas cas[] = {
      {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", nullptr, "été"},     // UTF-8 mark
      {std::string("\xFF\xFE\xE9\0t\0", 6), nullptr, "ét"},  // UTF-16LE mark
      {std::string("\xFE\xFF\0\xE9\0t", 6), nullptr, "ét"},  // UTF-16BE mark
      {"\xC3\xA9t\xC3\xA9", nullptr, "Ã©tÃ©"},               // UTF-8 without mark read as ANSI
      {"\xC3\xA9t\xC3\xA9", &TEncodage::UTF8(), "été"},      // or as the encoding given
      {"\x80\x9C", nullptr, "€œ"},                           // the ANSI code page is Windows-1252
  };
  for (const Cas& c : cas) {
    auto flux = FluxDe(c.Octets);
    TTextStreamReader lecteur(*flux, c.Defaut);
    EXPECT_EQ(lecteur.ReadLine(), c.Ligne);
    EXPECT_EQ(lecteur.GetNbLignes(), 1);
  }
}

}  // namespace
}  // namespace korvo
