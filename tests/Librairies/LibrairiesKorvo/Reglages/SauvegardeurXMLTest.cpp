#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Reglages/EncodageSetOf.h"

namespace korvo {
namespace {

std::unique_ptr<TDocumentXml> Document() {
  auto doc = std::make_unique<TDocumentXml>();
  doc->SetRacine(doc->CreerElement("Options"));
  return doc;
}

TEST(SauvegardeurXML, AllerRetourDansLOrdre) {
  TProprietes p;
  std::vector<int32_t> douze;
  for (int32_t i = 0; i < 12; ++i) douze.push_back(i * 7);
  p.AffecterIntegers("Tableau", douze);
  TypeSetOfByte s;
  for (uint8_t e : {1, 2, 3, 7, 255}) s.Inclure(e);
  p.AffecterSet("Ensemble", s, 32);
  p.Affecter("Visible", true);
  p.Affecter("Date", TDateTime(46000.75));
  p.Affecter("Texte", "ligne 1\r\nligne 2");
  p.Affecter("Reel", 0.1L);
  p.Affecter("Card", 4000000000u);
  p.Affecter("Grand", static_cast<int64_t>(-1234567890123));
  p.AffecterBlob("Blob", "\x01\xAB", 2);
  p.AffecterBlob("BlobVide", nullptr, 0);

  auto doc = Document();
  TSauvegardeurXML::EcrireXML(p, doc->Racine());
  // Reparsed from the text, as a file would be.
  auto relu = TDocumentXml::Charger(doc->Xml());
  TProprietes q;
  EXPECT_EQ(TSauvegardeurXML::LireXML(q, relu->Racine()), 0);

  EXPECT_EQ(q.GetIntegers("Tableau", {}), douze);
  TypeSetOfByte lu;
  EXPECT_TRUE(q.GetSet("Ensemble", lu, 32));
  EXPECT_EQ(lu, s);
  EXPECT_TRUE(q.Get("Visible", false));
  EXPECT_EQ(q.GetAvecException("Date").TypeProp, tvTDateTime);
  EXPECT_EQ(q.Get("Date", TDateTime()), TDateTime(46000.75));
  EXPECT_EQ(q.Get("Texte", std::string()), "ligne 1\r\nligne 2");
  EXPECT_EQ(q.GetAvecException("Reel"), p.GetAvecException("Reel"));
  EXPECT_EQ(q.Get("Card", 0u), 4000000000u);
  EXPECT_EQ(q.Get("Grand", int64_t{0}), -1234567890123);
  EXPECT_EQ(q.GetBlob("Blob"), (std::vector<uint8_t>{1, 0xAB}));
  EXPECT_TRUE(q.GetBlob("BlobVide").empty());

  std::vector<std::string> p1, q1;
  for (const auto& f : p.Feuilles()) p1.push_back(f.PathProp);
  for (const auto& f : q.Feuilles()) q1.push_back(f.PathProp);
  EXPECT_EQ(p1, q1);
}

TEST(SauvegardeurXML, FormeEcrite) {
  TProprietes p;
  p.Affecter("Visible", true);
  p.Affecter("Fenetre.Largeur", 640);
  TypeSetOfByte s;
  s.Inclure(0);
  s.Inclure(9);
  p.AffecterSet("E", s, 32);
  auto doc = Document();
  TSauvegardeurXML::EcrireXML(p, doc->Racine());
  EXPECT_EQ(doc->Racine().Xml(), "<Options><Set nom=\"E\">0102" + std::string(60, '0') +
                                     "</Set>"
                                     "<Proprietes nom=\"Fenetre\"><Integer nom=\"Largeur\" val=\"640\"/></Proprietes>"
                                     "<Boolean nom=\"Visible\" val=\"-1\"/></Options>");
}

TEST(SauvegardeurXML, LectureTolerantsEtErreurs) {
  auto doc = TDocumentXml::Charger(
      "<R>\n  <Boolean nom=\"a\" val=\"1\"/>\n  <Boolean nom=\"b\" val=\"False\"/>\n"
      "  <String nom=\"s\">x\ny</String><Extended nom=\"e\" val=\"1.5E-5\"/></R>");
  TProprietes p;
  TSauvegardeurXML::LireXML(p, doc->Racine());
  EXPECT_TRUE(p.Get("a", false));
  EXPECT_FALSE(p.Get("b", true));
  EXPECT_EQ(p.Get("s", std::string()), "x\r\ny");
  EXPECT_DOUBLE_EQ(static_cast<double>(p.Get("e", 0.0L)), 1.5E-5);

  auto mauvais = TDocumentXml::Charger("<R><Integer nom=\"a\" val=\"1\"/><Entier nom=\"b\" val=\"2\"/></R>");
  TProprietes q;
  try {
    TSauvegardeurXML::LireXML(q, mauvais->Racine());
    FAIL();
  } catch (const EExceptionSauvegardeurXML& e) {
    EXPECT_EQ(e.Message(), "Tag de type inconnu : Entier");
  }
  EXPECT_EQ(q.Get("a", 0), 1);  // entries before the bad one stay
  auto malforme = TDocumentXml::Charger("<R><Integer nom=\"a\" val=\"x\"/></R>");
  EXPECT_THROW(TSauvegardeurXML::LireXML(q, malforme->Racine()), EConvertError);
  auto doublon = TDocumentXml::Charger("<R><Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/></R>");
  EXPECT_THROW(TSauvegardeurXML::LireXML(q, doublon->Racine()), EListError);
}

TEST(SauvegardeurXML, FormeDesReels) {
  EXPECT_EQ(TSauvegardeurXML::ReelEnTexte(0.1L), "0.1");
  EXPECT_EQ(TSauvegardeurXML::ReelEnTexte(46000.75L), "46000.75");
  EXPECT_EQ(TSauvegardeurXML::ReelEnTexte(1e20L), "1E20");
  EXPECT_EQ(TSauvegardeurXML::ReelEnTexte(-1.5e-7L), "-1.5E-7");
}

TEST(SauvegardeurXML, MettreAJourGardeLesInconnues) {
  TProprietes stockees;
  stockees.Affecter("connu", 5);
  stockees.Affecter("inconnu", 6);
  auto doc = Document();
  TSauvegardeurXML::EcrireXML(stockees, doc->Racine());
  TProprietes ref, inconnues;
  ref.Affecter("connu", 0);
  ref.Affecter("autre", 1);
  TSauvegardeurXML::MettreAJourXML(ref, doc->Racine(), &inconnues);
  EXPECT_EQ(ref.Get("connu", 0), 5);
  EXPECT_EQ(ref.Get("autre", 0), 1);
  EXPECT_FALSE(ref.ProprieteExiste("inconnu"));
  EXPECT_EQ(inconnues.NbProprietes(), 1);
  EXPECT_EQ(inconnues.Get("inconnu", 0), 6);
}

TEST(EncodageSetOf, Encodage) {
  struct TCas {
    std::vector<int> elements;
    const char* texte;
  };
  const TCas cas[] = {{{}, "[]"}, {{1, 2, 3, 7}, "[1..3,7]"}, {{4, 5}, "[4..5]"}, {{0, 255}, "[0,255]"}};
  for (const TCas& c : cas) {
    TypeSetOfByte s;
    for (int e : c.elements) s.Inclure(static_cast<uint8_t>(e));
    std::string t;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(t, s));
    EXPECT_EQ(t, c.texte);
    TypeSetOfByte relu;
    EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(t, relu));
    EXPECT_EQ(relu, s);
  }
  TypeSetOfByte plein;
  for (int e = 0; e < 256; ++e) plein.Inclure(static_cast<uint8_t>(e));
  std::string t;
  TEncodageSetOf::EncoderSetOfEnCHaine(t, plein);
  EXPECT_EQ(t, "[0..255]");
}

TEST(EncodageSetOf, Decodage) {
  TypeSetOfByte s;
  EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(" [ 3..1 ] ", s));
  EXPECT_TRUE(s.EstVide());
  EXPECT_FALSE(TEncodageSetOf::DecoderChaineEnSetOf("[a]", s));
  EXPECT_FALSE(TEncodageSetOf::DecoderChaineEnSetOf("1,2", s));
  EXPECT_FALSE(TEncodageSetOf::DecoderChaineEnSetOf("[1,x]", s));
  EXPECT_TRUE(s.Contient(1));  // decoded before the bad piece
  EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf("[258, 2..4]", s));
  EXPECT_TRUE(s.Contient(2) && s.Contient(3) && s.Contient(4));
  EXPECT_FALSE(s.Contient(5));
}

}  // namespace
}  // namespace korvo
