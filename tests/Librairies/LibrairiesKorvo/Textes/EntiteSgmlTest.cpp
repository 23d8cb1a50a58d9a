#include "Librairies/LibrairiesKorvo/Textes/EntiteSgml.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"

namespace korvo {
namespace {

std::string MessageDe(auto&& appel) {
  try {
    appel();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "pas d'erreur";
}

TEST(EntiteSgml, AmpersandDecodesAndEncodesBack) {
  TEntitesXml xml;
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes("a &amp; b"), "a &#38; b");
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms("a &#38; b &#233;"), "a &amp; b &#233;");
  EXPECT_EQ(DecoderEntites("a &amp; b", xml, false), "a & b");
  EXPECT_EQ(EncoderEntitesXml(DecoderEntites("a &amp; b", xml, false), false), "a &amp; b");
  EXPECT_EQ(DecoderEntites("&amp; &#233; &apos;", xml, true), "&amp; é &apos;");
  EXPECT_EQ(DecoderEntites("&lt;x&gt; &#233;", TEntitesSgml(), false), "<x> é");
}

TEST(EntiteSgml, BadEntitiesRaiseTheirMessages) {
  TEntitesXml xml;
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes("a &inconnue; b"); }),
            "L'entité '&inconnue;' est inconnue");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes("a & b"); }),
            "Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerNomsEntitesParCodes("&#70000;"); }),
            "L'entité '&#70000;' est invalide, chaîne '&#70000;', position 1");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerCodesEntitesParNoms("é&#x41;"); }),
            "L'entité '&#x41;' est invalide, chaîne 'é&#x41;', position 2");
  EXPECT_THROW(DecoderEntites("&nbsp;", xml, false), EConvertError);
}

TEST(EntiteSgml, TableLookups) {
  TEntitesSgml sgml;
  EXPECT_EQ(sgml.EntiteDuCaractere(U'"'), "&quot;");
  EXPECT_EQ(sgml.EntiteDuCaractere(U'\''), "&#39;");
  EXPECT_EQ(TEntitesXml().EntiteDuCaractere(U'\''), "&apos;");
  sgml.SetVal(U'é', "&eacute;");
  EXPECT_EQ(sgml.RemplacerNomsEntitesParCodes("&eacute;"), "&#233;");
  sgml.SetVal(U'é', "&eacute2;");
  EXPECT_EQ(sgml.CodeDe("&eacute;"), -1);
}

TEST(TraductionTextes, UnrepresentableCharactersBecomeEntities) {
  TEntitesSgml sgml;
  sgml.SetVal(U'œ', "&oelig;");
  EXPECT_EQ(EncoderCaracteresNonRepresentables("été → cœur → ∞", TEncodage::Ansi(), sgml),
            "été &#8594; cœur &#8594; &#8734;");  // œ exists in Windows-1252
  EXPECT_EQ(EncoderCaracteresNonRepresentables("ok", TEncodage::Ansi(), sgml), "ok");
}

TEST(TraductionTextes, EntitiesAndLineBreaks) {
  EXPECT_EQ(EncoderEntitesXml("<a href=\"x\">&</a>", true), "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
  EXPECT_EQ(EncoderEntitesXml("\"", false), "\"");
  EXPECT_EQ(RemplacerFinsDeLigneParBr("a\r\nb\nc"), "a<br>\r\nb\nc");
  EXPECT_EQ(AjusterFinsDeLigne("a\rb\nc\r\nd", tlbsLF), "a\nb\nc\nd");
  EXPECT_EQ(NormaliserFinsDeLigne("a\rb\nc\r\nd"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(NormaliserFinsDeLigne("\n\r\r\nx\r"), "\r\n\r\n\r\nx\r\n");
  EXPECT_EQ(AjusterFinsDeLigne("", tlbsLF), "");
  EXPECT_EQ(AjusterFinsDeLigne("sans saut", tlbsLF), "sans saut");
}

TEST(TraductionTextes, CouperLignes) {
  struct Cas {
    const char* Texte;
    int32_t Largeur;
    const char* Attendu;
  };
  const Cas cas[] = {
      {"aaaa bbbb", 6, "aaaa \r\nbbbb"},   {"court", 10, "court"},
      {"aaaaaaaa", 3, "aaa\r\naaa\r\naa"}, {"aa bb cc\r\ndd ee", 5, "aa \r\nbb cc\r\ndd ee"},
      {"éééé éé", 5, "éééé \r\néé"},
  };
  for (const auto& c : cas) EXPECT_EQ(CouperLignesDefaut(c.Texte, c.Largeur), c.Attendu) << c.Texte;
  EXPECT_EQ(CouperLignes("aaaa bbbb", 6, tlbsLF), "aaaa \nbbbb");
  EXPECT_EQ(CouperLignes("aaaa bbbb", 0, tlbsLF), "aaaa bbbb");
}

}  // namespace
}  // namespace korvo
