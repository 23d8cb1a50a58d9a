#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"

#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"

namespace korvo {
namespace {

std::string Octets(TMemoryStream& f) {
  return std::string(reinterpret_cast<const char*>(f.Memory()), static_cast<size_t>(f.GetSize()));
}

TEST(FluxTexte, EmptyTextWritesNothingAndReadsBackEmpty) {
  TFluxMemoireTexte f;
  f.Write("zz", 2);
  EXPECT_EQ(f.EcrireContenu("", TEncodage::UTF8()), 0);
  EXPECT_EQ(f.GetSize(), 0);
  std::string texte = "x";
  EXPECT_EQ(f.LireContenu(texte, TEncodage::Ansi()), 0);
  EXPECT_EQ(texte, "");
}

TEST(FluxTexte, ByteOrderMarkChoosesTheEncoding) {
  struct Cas {
    const TEncodage* Encodage;
    std::string Attendu;
  };
  const Cas cas[] = {
      {&TEncodage::UTF8AvecBom(),
       "\xEF\xBB\xBF"
       "\xC3\xA9t\xC3\xA9"},
      {&TEncodage::Unicode(), std::string("\xFF\xFE\xE9\x00t\x00\xE9\x00", 8)},
      {&TEncodage::BigEndianUnicode(), std::string("\xFE\xFF\x00\xE9\x00t\x00\xE9", 8)},
      {&TEncodage::Ansi(), "\xE9t\xE9"},
  };
  for (const auto& c : cas) {
    TFluxMemoireTexte f;
    f.EcrireContenu("été", *c.Encodage);
    EXPECT_EQ(Octets(f), c.Attendu) << c.Encodage->Nom();
    std::string texte;
    const TEncodage* effectif = nullptr;
    EXPECT_EQ(f.LireContenu(texte, TEncodage::Ansi(), effectif), static_cast<int64_t>(c.Attendu.size()));
    EXPECT_EQ(texte, "été");
    EXPECT_EQ(effectif, c.Encodage);
  }
}

TEST(FluxTexte, UnmarkedUtf8ReadsAsAnsi) {
  TRessourceTexte r("\xC3\xA9");
  std::string texte;
  r.LireContenu(texte, TEncodage::Ansi());
  EXPECT_EQ(texte, "Ã©");
  EXPECT_EQ(r.Write("x", 1), 0);
}

TEST(FluxTexte, FileRewriteTruncates) {
  tests::DossierTemporaire d;
  const std::string f = (d / "t.txt").string();
  TFichierTexte ecrivain(f, TModeFichier::Creation);
  EXPECT_EQ(ecrivain.EcrireContenu("abcdef", TEncodage::UTF8AvecBom()), 9);
  EXPECT_EQ(ecrivain.EcrireContenu("abc", TEncodage::UTF8()), 3);
  EXPECT_EQ(ecrivain.GetSize(), 3);
}

TEST(ListeChaines, TextDelimitedTextAndFiles) {
  TStringList l;
  l.SetText("a\r\nb\nc");
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\n");
  l.Clear();
  l.Add("un deux");
  l.Add("trois");
  EXPECT_EQ(l.DelimitedText(), "\"un deux\",trois");
  TStringList m;
  m.SetDelimitedText("\"un deux\",trois");
  EXPECT_EQ(m.Lignes(), l.Lignes());
  EXPECT_THROW(m.Strings(5), EListError);
  // Any control character is quoted like a blank; one empty entry alone reads back as one entry.
  TStringList c;
  c.Add("a\x01b");
  c.Add("x\"y");
  c.Add("é");
  EXPECT_EQ(c.DelimitedText(), "\"a\x01b\",\"x\"\"y\",é");
  TStringList vide;
  vide.Add("");
  EXPECT_EQ(vide.DelimitedText(), "\"\"");
  m.SetDelimitedText(vide.DelimitedText());
  EXPECT_EQ(m.Lignes(), vide.Lignes());
  tests::DossierTemporaire d;
  l.SaveToFile((d / "l.txt").string());
  TStringList lu;
  lu.LoadFromFile((d / "l.txt").string());
  EXPECT_EQ(lu.Lignes(), l.Lignes());
}

}  // namespace
}  // namespace korvo
