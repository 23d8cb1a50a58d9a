#include "serialisation/XmlUtilitaire.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "serialisation/HttpChaine.h"

namespace korvo {
namespace {

TEST(XmlUtilitaire, ChildrenByName) {
  TXmlUtilitaireDonnee d("<r><a n=\"1\"/><b/><a n=\"2\"/><c>texte\nsuite</c><e></e></r>");
  TNoeudXml r;
  EXPECT_FALSE(d.GetRacine(r));
  ASSERT_TRUE(r);
  TNoeudXml courant;
  std::vector<std::string> vus;
  for (TXmlUtilitaire::GetFirst(courant, r, "a"); courant; TXmlUtilitaire::GetNext(courant, r, "a"))
    vus.push_back(*courant.Attribut("n"));
  EXPECT_EQ(vus, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(TXmlUtilitaire::GetNbrNoeuds(r, "a"), 2u);
  EXPECT_EQ(TXmlUtilitaire::GetNbrNoeuds(r, ""), 5u);
  EXPECT_EQ(TXmlUtilitaire::GetNbrNoeuds(TNoeudXml(), "a"), 0u);
  EXPECT_TRUE(TXmlUtilitaire::Existe(r, "b"));
  EXPECT_FALSE(TXmlUtilitaire::Existe(r, "z"));
  EXPECT_TRUE(TXmlUtilitaire::ExisteContenu(r, "c"));
  EXPECT_FALSE(TXmlUtilitaire::ExisteContenu(r, "e"));
  std::string texte;
  EXPECT_TRUE(TXmlUtilitaire::GetNoeudTexte(texte, r, "c"));
  EXPECT_EQ(texte, "texte\r\nsuite");
  TNoeudXml n;
  EXPECT_TRUE(TXmlUtilitaire::GetNoeud(n, r, ""));
  EXPECT_FALSE(TXmlUtilitaire::GetNoeud(n, TNoeudXml(), "a"));
  TXmlUtilitaire::DetruireNoeud(r, "b");
  EXPECT_FALSE(TXmlUtilitaire::Existe(r, "b"));
}

TEST(XmlUtilitaire, TypedAttributes) {
  TXmlUtilitaireDonnee d("<r><x b=\"0\" c=\"12\" i=\"-3\"/></r>");
  TNoeudXml r = d.Document().Racine();
  bool b = false;
  EXPECT_FALSE(TXmlUtilitaire::GetBooleanAttribut(b, r, "x", "absent"));
  EXPECT_TRUE(b);
  EXPECT_TRUE(TXmlUtilitaire::GetBooleanAttribut(b, r, "x", "b"));
  EXPECT_FALSE(b);
  uint32_t c = 9;
  EXPECT_TRUE(TXmlUtilitaire::GetCardinalAttribut(c, r, "x", "c"));
  EXPECT_EQ(c, 12u);
  int32_t i = 0;
  EXPECT_TRUE(TXmlUtilitaire::GetIntegerAttribut(i, r, "x", "i"));
  EXPECT_EQ(i, -3);
  EXPECT_FALSE(TXmlUtilitaire::GetIntegerAttribut(i, r, "y", "i"));
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(TXmlUtilitaire::AjouterAttribut(r, "x", "n", "v"));
  EXPECT_FALSE(TXmlUtilitaire::AjouterAttribut(r, "y", "n", "v"));
  std::string t;
  EXPECT_TRUE(TXmlUtilitaire::GetAttribut(t, r, "x", "n"));
  EXPECT_EQ(t, "v");
}

TEST(XmlUtilitaire, TextAndCdataChildren) {
  TXmlUtilitaireDonnee d;
  TNoeudXml r = d.CreerRacine("r");
  TXmlUtilitaire::CreerNoeudTexte(r, "t", "a < b");
  TXmlUtilitaire::CreerNoeudTexte(r, "interdit", "a\x01");
  TXmlUtilitaire::CreerNoeudCDATA(r, "c", "<html/>");
  EXPECT_EQ(r.Xml(), "<r><t>a &lt; b</t><interdit></interdit><c><![CDATA[<html/>]]></c></r>");
  EXPECT_TRUE(TXmlUtilitaire::ExisteNoeudsEnfants(r));
  EXPECT_EQ(d.NoeudToStr("t"), "<t>a &lt; b</t>");
  EXPECT_EQ(d.NoeudToStr("absent"), "");
}

TEST(XmlUtilitaire, SizesRootsAndCleaning) {
  std::string s(300, 'x');
  EXPECT_TRUE(TXmlUtilitaire::EstTailleCorrecte(s, -1, 255));
  EXPECT_EQ(s.size(), 255u);
  s = "ééé";
  TXmlUtilitaire::EstTailleCorrecte(s, 2, 0);
  EXPECT_EQ(s, "éé");
  TXmlUtilitaire::EstTailleCorrecte(s, 0, 1);
  EXPECT_EQ(s, "éé");
  TXmlUtilitaire::EstTailleCorrecte(s, -5, 1);
  EXPECT_EQ(s, "");
  TXmlUtilitaireDonnee soh(
      "<r>a\x01"
      "b</r>");
  EXPECT_EQ(soh.Document().Racine().Texte(), "ab");
  TXmlUtilitaireDonnee vide("");
  TNoeudXml racine;
  EXPECT_TRUE(vide.GetRacine(racine));
  EXPECT_FALSE(racine);
  EXPECT_THROW(TXmlUtilitaireDonnee("<a>"), EXmlErreur);
}

// A text is read, and a text node kept, as the cleaning of forbidden characters leaves it, byte by byte.
TEST(XmlUtilitaire, ForbiddenCharactersByByte) {
  for (int c = 0; c < 128; ++c) {
    if (c == '<' || c == '&') continue;
    SCOPED_TRACE(c);
    const std::string texte = std::string("a") + static_cast<char>(c) + "b";
    const std::string nettoye = THttpChaine::SupprimerCaracteresInterditsXml(texte);
    EXPECT_EQ(TXmlUtilitaireDonnee("<r>" + texte + "</r>").Document().Racine().Texte(),
              TXmlUtilitaireDonnee("<r>" + nettoye + "</r>").Document().Racine().Texte());
    TXmlUtilitaireDonnee d;
    TNoeudXml r = d.CreerRacine("r");
    TXmlUtilitaire::CreerNoeudTexte(r, "t", texte);
    EXPECT_EQ(r.Texte(), nettoye == texte ? texte : "");
  }
}

TEST(XmlUtilitaire, FilesAndSaving) {
  tests::DossierTemporaire d;
  const std::string fichier = (d / "f.xml").string();
  {
    TXmlUtilitaireDonnee nouveau(fichier, true);
    TNoeudXml r;
    EXPECT_TRUE(nouveau.GetRacine(r));
    nouveau.CreerRacine("Donnees");
    EXPECT_EQ(nouveau.Str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Donnees/>\n");
    ASSERT_TRUE(nouveau.Document().Sauver(fichier));
  }
  TXmlUtilitaireDonnee lu(fichier, false);
  TNoeudXml r;
  EXPECT_FALSE(lu.GetRacine(r));
  EXPECT_EQ(r.Nom(), "Donnees");

  TRef<IInformationApplication> info(CreerRef<TInformationApplication>(TypeVersion::Create({1}, "Essai"), "Zekora"));
  info->SetRepertoireDonnees((d / "donnees").string() + "/");
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info.get());
  lu.Sauver("Web/");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_TRUE(std::filesystem::exists(d / "donnees" / "Web" / "Donnees.xml"));
}

}  // namespace
}  // namespace korvo
