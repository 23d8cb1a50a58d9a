#include "Librairies/LibrairiesKorvo/Xml/XMLFormateur.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

std::unique_ptr<TDocumentXml> Doc(std::string_view xml) { return TDocumentXml::Charger(xml); }

// Parsing turns CR LF into LF: the layout of parsed and added parts is compared with LF only.
std::string Lf(std::string s) {
  for (size_t p; (p = s.find('\r')) != std::string::npos;) s.erase(p, 1);
  return s;
}

TEST(XMLFormateur, ThreeElementsEachOnTheirLine) {
  auto doc = Doc("<r/>");
  TNoeudXml r = doc->Racine();
  EXPECT_EQ(TXMLFormateur::Indentation(r), 0);
  TXMLFormateur::AjouterElement(r, "a", -1);
  TXMLFormateur::AjouterElement(r, "b", -1, "v");
  TNoeudXml c = TXMLFormateur::AjouterElement(r, "c", 99);
  EXPECT_EQ(TXMLFormateur::Indentation(c), 1);
  EXPECT_EQ(r.Xml(), "<r>\r\n\t<a/>\r\n\t<b>v</b>\r\n\t<c/>\r\n</r>");
  TXMLFormateur::AjouterElement(r, "z", 1);  // before the child at position 1, <a/>
  EXPECT_EQ(r.Xml(), "<r>\r\n\t<z/>\r\n\t<a/>\r\n\t<b>v</b>\r\n\t<c/>\r\n</r>");
  TXMLFormateur::AjouterElement(c, "d", -1);
  EXPECT_EQ(c.Xml(), "<c>\r\n\t\t<d/>\r\n\t</c>");
}

TEST(XMLFormateur, Comments) {
  auto doc = Doc("<r/>");
  TNoeudXml r = doc->Racine();
  EXPECT_EQ(TXMLFormateur::AjouterCommentaire(r, "a--b", {}).Valeur(), "a==b");
  auto doc2 = Doc("<r/>");
  TNoeudXml r2 = doc2->Racine();
  TNoeudXml titre = TXMLFormateur::AjouterCommentaireTitre(r2, "Titre", {});
  EXPECT_EQ(titre.Valeur().size(), 89u);
  EXPECT_TRUE(titre.Valeur().starts_with("  Titre  "));
  auto commentaires = r2.Selectionner("comment()");
  ASSERT_EQ(commentaires.size(), 3u);
  EXPECT_EQ(commentaires[0].Valeur(), std::string(89, '*'));
  EXPECT_EQ(commentaires[2].Valeur(), std::string(89, '*'));
  TNoeudXml sous = TXMLFormateur::AjouterElement(r2, "s", -1);
  EXPECT_EQ(TXMLFormateur::AjouterCommentaire(sous, "*", {}).Valeur(), std::string(85, '*'));
}

TEST(XMLFormateur, AjouterXmlCopiesTheFragmentOrRaises) {
  auto doc = Doc("<r/>");
  TNoeudXml r = doc->Racine();
  TXMLFormateur::AjouterXML(r, "<a x=\"1\"/><b>t</b>");
  EXPECT_EQ(r.Xml(), "<r>\r\n\t<a x=\"1\"/>\r\n\t<b>t</b>\r\n</r>");
  EXPECT_THROW(TXMLFormateur::AjouterXML(r, "<a>"), EXmlErreur);
  EXPECT_EQ(r.Xml(), "<r>\r\n\t<a x=\"1\"/>\r\n\t<b>t</b>\r\n</r>");
}

TEST(XMLFormateur, RemovingAnElementTakesItsCommentAlong) {
  auto doc = Doc("<r>\r\n\t<!--ca-->\r\n\t<a/>\r\n\t<!--cb-->\r\n\t<b/>\r\n</r>");
  TNoeudXml r = doc->Racine();
  TXMLFormateur::SupprimerElement(r.SelectionnerUn("a"));
  EXPECT_EQ(Lf(r.Xml()), "<r>\n\t<!--cb-->\n\t<b/>\n</r>");
  TXMLFormateur::SupprimerElement(r.SelectionnerUn("b"));
  EXPECT_EQ(Lf(r.Xml()), "<r>\n\t<!--cb-->\n</r>");
  auto doc2 = Doc("<r>\r\n\t<a/>\r\n\t<b/>\r\n</r>");
  TXMLFormateur::SupprimerElement(doc2->Racine().SelectionnerUn("a"));
  EXPECT_EQ(Lf(doc2->Racine().Xml()), "<r>\n\t<b/>\n</r>");
}

TEST(XMLFormateur, MovesKeepCommentsWithTheirElements) {
  auto doc = Doc("<r>\r\n\t<!--ca-->\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</r>");
  TNoeudXml r = doc->Racine();
  TXMLFormateur::DescendreElement(r.SelectionnerUn("a"), r.SelectionnerUn("b"));
  EXPECT_EQ(Lf(r.Xml()), "<r>\n\t<b/>\n\t<a/>\n\t<!--ca-->\n\t<c/>\n</r>");
  // Moving up before an element, a comment just before the node travels and follows it.
  TXMLFormateur::MonterElement(r.SelectionnerUn("c"), r.SelectionnerUn("b"));
  EXPECT_EQ(Lf(r.Xml()), "<r>\n\t<c/>\n\t<!--ca-->\n\t<b/>\n\t<a/>\n</r>");
}

TEST(XMLFormateur, SortsChildrenByAttribute) {
  auto doc = Doc("<r>\r\n\t<e n=\"b\"/>\r\n\t<!--ca-->\r\n\t<e n=\"a\"/>\r\n\t<e n=\"B\" i=\"2\"/>\r\n\t<e/>\r\n</r>");
  TNoeudXml r = doc->Racine();
  EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(r, "n"));
  EXPECT_EQ(Lf(r.Xml()), "<r>\n\t<e/>\n\t<e n=\"a\"/>\n\t<!--ca-->\n\t<e n=\"b\"/>\n\t<e n=\"B\" i=\"2\"/>\n</r>");
  const std::string avant = r.Xml();
  EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(r, "n"));
  EXPECT_EQ(r.Xml(), avant);
}

}  // namespace
}  // namespace korvo
