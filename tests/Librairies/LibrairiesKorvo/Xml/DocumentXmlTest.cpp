#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"

namespace korvo {
namespace {

TEST(DocumentXml, ExternalEntityToALocalFileIsNotExpanded) {
  tests::DossierTemporaire d;
  std::ofstream(d / "secret.txt") << "SECRET";
  const std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" +
                          (d / "secret.txt").string() + "\">]>\n<r>avant &e; apres</r>";
  auto doc = TDocumentXml::Charger(xml);
  EXPECT_EQ(doc->Racine().Texte(), "avant  apres");
  EXPECT_EQ(doc->Xml().find("SECRET"), std::string::npos);
  EXPECT_NE(doc->Xml().find("<!ENTITY e SYSTEM"), std::string::npos);  // the declaration is kept as written
}

TEST(DocumentXml, ExternalDtdIsNeverLoaded) {
  tests::DossierTemporaire d;
  std::ofstream(d / "x.dtd") << "<!ENTITY e \"SECRET\">";
  const std::string xml = "<!DOCTYPE r SYSTEM \"file://" + (d / "x.dtd").string() + "\"><r a=\"1\">&e;</r>";
  std::unique_ptr<TDocumentXml> doc;
  try {
    doc = TDocumentXml::Charger(xml);
  } catch (const EXmlErreur&) {
    return;  // an undeclared entity may also be refused: either way nothing was read
  }
  EXPECT_EQ(doc->Racine().Texte().find("SECRET"), std::string::npos);
}

// Nested internal entities (the "billion laughs"): refused, or kept unexpanded, never blown up in memory.
TEST(DocumentXml, NestedEntitiesDoNotExplode) {
  std::string dtd = "<!DOCTYPE r [<!ENTITY e0 \"haha\">";
  for (int i = 1; i <= 12; ++i)
    dtd += "<!ENTITY e" + std::to_string(i) + " \"" + [&] {
      std::string x;
      for (int k = 0; k < 10; ++k) x += "&e" + std::to_string(i - 1) + ";";
      return x;
    }() + "\">";
  dtd += "]>";
  for (const std::string corps : {"<r>&e12;</r>", "<r a=\"&e12;\"/>"}) {
    try {
      auto doc = TDocumentXml::Charger(dtd + corps);
      EXPECT_LT(doc->Xml().size(), 100000u);
      EXPECT_LT(doc->Racine().Texte().size(), 100000u);
      EXPECT_LT(doc->Racine().Attribut("a").value_or("").size(), 100000u);
    } catch (const EXmlErreur&) {
    }
  }
}

TEST(DocumentXml, MalformedTextRaisesWithTheParserMessage) {
  EXPECT_THROW(TDocumentXml::Charger("<a><b></a>"), EXmlErreur);
  EXPECT_THROW(TDocumentXml::Charger(""), EXmlErreur);
  EXPECT_FALSE(TDocumentXml::ErreurAnalyse("<a>").empty());
  EXPECT_TRUE(TDocumentXml::ErreurAnalyse("<a/>").empty());
}

TEST(DocumentXml, DetailedParseErrorAndStandaloneDeclaration) {
  TErreurAnalyseXml erreur;
  EXPECT_EQ(TDocumentXml::ChargerDetaille("<a>\n\n<b></a>", erreur), nullptr);
  EXPECT_EQ(erreur.Ligne, 3);
  EXPECT_NE(erreur.Code, 0);
  EXPECT_FALSE(erreur.Raison.empty());
  auto doc = TDocumentXml::ChargerDetaille("<a/>", erreur);
  ASSERT_NE(doc, nullptr);
  doc->SetDeclaration(true, "UTF-8", true);
  EXPECT_EQ(doc->Xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<a/>\n");
}

// Documents read one after the other on a thread share its parser context: nothing of one reaches the next (entities,
// encoding, errors), and a context grown past its name limit is replaced.
TEST(DocumentXml, SuccessiveReadsAreIndependent) {
  EXPECT_NO_THROW(TDocumentXml::Charger("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"));  // declared there only
  EXPECT_THROW(TDocumentXml::Charger("<r>&e;</r>"), EXmlErreur);

  EXPECT_EQ(TDocumentXml::Charger("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe9</a>")->Racine().Texte(),
            "\xc3\xa9");
  EXPECT_EQ(TDocumentXml::Charger("<a>\xc3\xa9</a>")->Racine().Texte(), "\xc3\xa9");

  TErreurAnalyseXml erreur;
  EXPECT_EQ(TDocumentXml::ChargerDetaille("<a>\n<b></a>", erreur), nullptr);
  EXPECT_EQ(erreur.Ligne, 2);
  EXPECT_NE(TDocumentXml::ChargerDetaille("<a/>", erreur), nullptr);
  EXPECT_TRUE(erreur.Raison.empty());
  EXPECT_EQ(erreur.Code, 0);
  EXPECT_EQ(TDocumentXml::ErreurAnalyse("<a>"), TDocumentXml::ErreurAnalyse("<a>"));

  std::string noms = "<r>";
  for (int i = 0; i < 6000; ++i) noms += "<n" + std::to_string(i) + "/>";
  noms += "</r>";
  EXPECT_EQ(TDocumentXml::Charger(noms)->Racine().NombreEnfants(), 6000);
  auto doc = TDocumentXml::Charger("<a b=\"1\"><c/></a>");
  EXPECT_EQ(doc->Racine().Attribut("b"), "1");
  EXPECT_EQ(doc->Racine().Selectionner("c").size(), 1u);
}

// Each thread reads with its own context; a document read on one thread is used and freed on another.
TEST(DocumentXml, ReadsOnSeveralThreads) {
  std::vector<std::unique_ptr<TDocumentXml>> lus[2];
  std::vector<std::thread> fils;
  for (int f = 0; f < 2; ++f)
    fils.emplace_back([&, f] {
      for (int i = 0; i < 200; ++i)
        lus[f].push_back(TDocumentXml::Charger("<r f=\"" + std::to_string(f) + "\"><e" + std::to_string(i) + "/></r>"));
    });
  for (std::thread& t : fils) t.join();
  for (int f = 0; f < 2; ++f) {
    ASSERT_EQ(lus[f].size(), 200u);
    EXPECT_EQ(lus[f][199]->Racine().Attribut("f"), std::to_string(f));
    EXPECT_EQ(lus[f][199]->Racine().PremierEnfant().Nom(), "e199");
    lus[f][0]->Racine().AjouterEnfant(lus[f][0]->CreerElement("ajout"));
    EXPECT_EQ(lus[f][0]->Racine().NombreEnfants(), 2);
  }
}

TEST(DocumentXml, SchemaValidationReadsNothingElse) {
  tests::DossierTemporaire d;
  std::ofstream(d / "autre.xsd") << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                    "targetNamespace=\"urn:x\"><xs:element name=\"x\"/></xs:schema>";
  const std::string schema =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
      "<xs:element name=\"a\" type=\"xs:integer\"/></xs:schema>";
  TErreurAnalyseXml erreur;
  EXPECT_TRUE(TDocumentXml::Charger("<a>12</a>")->ValiderSchema(schema, erreur));
  EXPECT_FALSE(TDocumentXml::Charger("<a>douze</a>")->ValiderSchema(schema, erreur));
  EXPECT_FALSE(erreur.Raison.empty());
  // An include of a local schema is not followed: the reference stays unresolved.
  const std::string avecInclusion =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:o=\"urn:x\"><xs:import namespace=\"urn:x\" schemaLocation=\"" +
      (d / "autre.xsd").string() +
      "\"/><xs:element name=\"a\"><xs:complexType><xs:sequence>"
      "<xs:element ref=\"o:x\"/></xs:sequence></xs:complexType></xs:element></xs:schema>";
  EXPECT_FALSE(TDocumentXml::Charger("<a><x xmlns=\"urn:x\"/></a>")->ValiderSchema(avecInclusion, erreur));
}

TEST(DocumentXml, TreeEditingKeepsTextNodesApart) {
  TDocumentXml doc;
  EXPECT_FALSE(doc.Racine());
  TNoeudXml r = doc.CreerElement("r");
  doc.SetRacine(r);
  r.AjouterEnfant(doc.CreerTexte("a"));
  r.AjouterEnfant(doc.CreerTexte("b"));
  EXPECT_EQ(r.NombreEnfants(), 2);
  TNoeudXml e = r.InsererAvant(doc.CreerElement("e"), r.PremierEnfant());
  e.SetAttribut("x", "1 & 2");
  EXPECT_EQ(e.Attribut("x"), "1 & 2");
  EXPECT_FALSE(e.Attribut("y"));
  EXPECT_EQ(r.Xml(), "<r><e x=\"1 &amp; 2\"/>ab</r>");
  e.Retirer();
  EXPECT_EQ(r.Xml(), "<r>ab</r>");
  r.AjouterEnfant(e);  // a node taken out can go back
  EXPECT_EQ(e.NombreAncetres(), 2);
  doc.SetRacine(doc.CreerElement("autre"));
  EXPECT_EQ(doc.Racine().Nom(), "autre");
  EXPECT_EQ(r.Texte(), "ab");  // the old root lives until the document goes
  doc.SetDeclaration(true, "UTF-8");
  EXPECT_EQ(doc.Xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<autre/>\n");
}

TEST(DocumentXml, XPathWithNamespaces) {
  auto doc =
      TDocumentXml::Charger("<r xmlns:k=\"urn:korvo\"><k:a n=\"1\">un</k:a><k:a n=\"2\">deux</k:a><b>été</b></r>");
  doc->AjouterEspaceDeNoms("k", "urn:korvo");
  TNoeudXml r = doc->Racine();
  EXPECT_EQ(r.Selectionner("k:a").size(), 2u);
  EXPECT_EQ(r.SelectionnerUn("k:a[@n='2']").Texte(), "deux");
  EXPECT_EQ(r.SelectionnerUn("k:a").Nom(), "k:a");
  EXPECT_EQ(r.SelectionnerUn("b").Xml(), "<b>été</b>");
  EXPECT_THROW(r.Selectionner("(("), EXmlErreur);
  EXPECT_TRUE(r.Selectionner("namespace::*").empty());
  EXPECT_TRUE(SelectionnerNoeuds(r, "((").empty());
}

// A bare name selects as XPath does: children only, in order, elements in no namespace (a default namespace or a
// prefix keeps an element out), from an element or from the document node.
TEST(DocumentXml, SelectionParNomSimple) {
  auto doc = TDocumentXml::Charger(
      "<r xmlns:k=\"urn:korvo\"><e i=\"1\"><e i=\"x\"/></e><k:e i=\"2\"/><e xmlns=\"urn:autre\" i=\"3\"/>"
      "<!--e--><e i=\"4\">e</e><E i=\"5\"/><e_2 i=\"6\"/></r>");
  TNoeudXml r = doc->Racine();
  const auto attributs = [](const std::vector<TNoeudXml>& ANoeuds) {
    std::string texte;
    for (const TNoeudXml& n : ANoeuds) texte += n.Attribut("i").value_or("?");
    return texte;
  };
  EXPECT_EQ(attributs(r.Selectionner("e")), "14");
  EXPECT_EQ(attributs(r.Selectionner("e")), attributs(r.Selectionner("child::e")));
  EXPECT_EQ(attributs(r.Selectionner("E")), "5");
  EXPECT_EQ(attributs(r.Selectionner("e_2")), "6");
  EXPECT_TRUE(r.Selectionner("f").empty());
  EXPECT_EQ(r.SelectionnerUn("e").Attribut("i"), "1");
  EXPECT_EQ(doc->Noeud().Selectionner("r").size(), 1u);
  EXPECT_TRUE(TNoeudXml().Selectionner("e").empty());
}

TEST(XMLUtils, TypedReadsAndWrites) {
  auto doc = TDocumentXml::Charger("<r><n>12</n><b>TRUE</b><x>douze</x><v a=\"7\"/></r>");
  TNoeudXml r = doc->Racine();
  EXPECT_EQ(LireEntierNoeud(r, "n", -1), 12);
  EXPECT_EQ(LireEntierNoeud(r, "x", -1), -1);
  EXPECT_EQ(LireEntierNoeud(r, "absent", -1), -1);
  EXPECT_TRUE(LireBooleenNoeud(r, "b", false));
  EXPECT_FALSE(LireBooleenNoeud(r, "x", true));
  EXPECT_TRUE(LireBooleenNoeud(r, "absent", true));
  EXPECT_EQ(LireValeurNoeud(r, "v/@a"), "7");
  EXPECT_EQ(LireTexteNoeudParDefaut(r, "absent", "def"), "def");
  EXPECT_TRUE(NoeudExiste(r, "v"));
  AjouterNoeudEntier(r, "e", -3);
  AjouterNoeudBooleen(r, "f", false);
  AjouterNoeudTexte(r, "g", "");
  DefinirAttributNoeud(r, "a", "1");
  DefinirAttributNoeud(r.SelectionnerUn("v"), "a", std::nullopt);
  EXPECT_EQ(r.Xml(), "<r a=\"1\"><n>12</n><b>TRUE</b><x>douze</x><v/><e>-3</e><f>false</f><g/></r>");
}

}  // namespace
}  // namespace korvo
