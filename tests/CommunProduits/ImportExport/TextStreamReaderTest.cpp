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

// After a rewind the stream is read again: the same bytes give the same lines, other bytes are decoded anew, whatever
// the encoding (text kept as read, or decoded) and whether the stream is in memory or read through its transfers.
TEST(TextStreamReader, RembobinerRelitLesOctets) {
  class TFluxIndirect : public TMemoryStream {
   public:
    TFluxIndirect() { DesactiverAccesDirect(); }
  };
  struct Cas {
    std::string Avant;
    std::string Apres;
    const TEncodage* Defaut;
    std::vector<std::string> LignesAvant;
    std::vector<std::string> LignesApres;
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Cas cas[] = {
      {"a\r\nb", "a\r\nc", &TEncodage::UTF8(), {"a", "b"}, {"a", "c"}},
      {"a\r\nb", "a\r\nb", &TEncodage::UTF8(), {"a", "b"}, {"a", "b"}},
      {bom + "ab", bom + "ac", nullptr, {"ab"}, {"ac"}},
      {bom + "ab", bom + "ab", nullptr, {"ab"}, {"ab"}},
      {bom + "ab", "xxxab", &TEncodage::UTF8(), {"ab"}, {"xxxab"}},  // only the mark changes
      {std::string("\xFF\xFEx\0", 4), std::string("\xFF\xFEy\0", 4), nullptr, {"x"}, {"y"}},
      {std::string("\xFF\xFEx\0", 4), std::string("\xFF\xFEx\0", 4), nullptr, {"x"}, {"x"}},
      {"\xE9t\xE9", "\xE9t\xE8", nullptr, {"été"}, {"étè"}},
      {std::string("a\0b", 3), std::string("a\0c", 3), &TEncodage::UTF8(), {"a"}, {"a"}},
      {std::string("a\0b", 3), std::string("ab\0", 3), &TEncodage::UTF8(), {"a"}, {"ab"}},
      {"\xC3", "\xC3\xA9", &TEncodage::UTF8(), {"\uFFFD"}, {"é"}},  // invalid UTF-8 replaced
  };
  for (bool indirect : {false, true}) {
    for (const Cas& c : cas) {
      std::unique_ptr<TMemoryStream> flux =
          indirect ? std::make_unique<TFluxIndirect>() : std::make_unique<TMemoryStream>();
      flux->WriteBuffer(c.Avant.data(), static_cast<int64_t>(c.Avant.size()));
      TTextStreamReader lecteur(*flux, c.Defaut);
      EXPECT_EQ(lecteur.AllLines(), c.LignesAvant) << c.Avant << indirect;
      flux->SetSize(0);
      flux->SetPosition(0);
      flux->WriteBuffer(c.Apres.data(), static_cast<int64_t>(c.Apres.size()));
      // Read before the rewind: still the lines decoded first.
      EXPECT_EQ(lecteur.ReadLine(), c.LignesAvant[0]);
      lecteur.Rembobiner();
      std::vector<std::string> lues;
      while (!lecteur.Eof()) lues.push_back(lecteur.ReadLine());
      EXPECT_EQ(lues, c.LignesApres) << c.Apres << indirect;
      EXPECT_EQ(lecteur.AllLines(), c.LignesApres) << c.Apres << indirect;
      EXPECT_EQ(flux->GetPosition(), flux->GetSize());
    }
  }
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
