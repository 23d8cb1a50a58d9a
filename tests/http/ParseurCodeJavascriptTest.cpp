#include "http/offuscation/ParseurCodeJavascript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {
namespace {

using G = TypeGenreTokenJs;

struct Jeton {
  G Genre;
  std::string Texte;
  std::string Pre = {};
  int32_t NbPreLignes = 0;
  friend bool operator==(const Jeton&, const Jeton&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Jeton& j) {
    return os << static_cast<int>(j.Genre) << " [" << j.Texte << "] pre [" << j.Pre << "] " << j.NbPreLignes;
  }
};

std::vector<Jeton> JetonsLus(const std::string& texte) {
  TParseurCodeJs p;
  p.SetChaine(texte);
  std::vector<Jeton> r;
  for (bool lu = p.AllerAuDebut(); lu; lu = p.Avancer())
    r.push_back({p.GenreToken(), p.Token(), p.PreToken(), p.NbPreLignes()});
  return r;
}

// Kinds and texts only.
std::vector<std::pair<G, std::string>> Textes(const std::string& texte) {
  std::vector<std::pair<G, std::string>> r;
  for (const Jeton& j : JetonsLus(texte)) r.emplace_back(j.Genre, j.Texte);
  return r;
}

TEST(ParseurCodeJs, TokensOfStatements) {
  struct Cas {
    std::string Texte;
    std::vector<std::pair<G, std::string>> Attendus;
  };
  const Cas cas[] = {
      // A regular expression after "=" with an escaped slash; its flags are an identifier.
      {"a = /x\\/y/g;",
       {{G::IDENT, "a"}, {G::SYMBOLE, "="}, {G::EXPREG, "/x\\/y/"}, {G::IDENT, "g"}, {G::SYMBOLE, ";"}}},
      {"f(/a b/)", {{G::IDENT, "f"}, {G::SYMBOLE, "("}, {G::EXPREG, "/a b/"}, {G::SYMBOLE, ")"}}},
      // After an operator, a keyword or at the start, "/" opens one too; a class may hold "/", "\\" ends nothing.
      {"if(a&&/NIL$/.test(b))",
       {{G::IDENT, "if"},
        {G::SYMBOLE, "("},
        {G::IDENT, "a"},
        {G::OPERATEURMUL, "&&"},
        {G::EXPREG, "/NIL$/"},
        {G::SYMBOLE, "."},
        {G::IDENT, "test"},
        {G::SYMBOLE, "("},
        {G::IDENT, "b"},
        {G::SYMBOLE, ")"},
        {G::SYMBOLE, ")"}}},
      {"return /=x/;", {{G::IDENT, "return"}, {G::EXPREG, "/=x/"}, {G::SYMBOLE, ";"}}},
      {"/[/]x/.y", {{G::EXPREG, "/[/]x/"}, {G::SYMBOLE, "."}, {G::IDENT, "y"}}},
      {"[/a\\\\/,2]",
       {{G::SYMBOLE, "["}, {G::EXPREG, "/a\\\\/"}, {G::SYMBOLE, ","}, {G::NOMBRE, "2"}, {G::SYMBOLE, "]"}}},
      {"x=/* c */ /b/", {{G::IDENT, "x"}, {G::SYMBOLE, "="}, {G::COMMENTAIRE, "/* c */"}, {G::EXPREG, "/b/"}}},
      // After an operand, "/" divides.
      {"(a) / 2", {{G::SYMBOLE, "("}, {G::IDENT, "a"}, {G::SYMBOLE, ")"}, {G::SYMBOLE, "/"}, {G::NOMBRE, "2"}}},
      {"x = a / b;",
       {{G::IDENT, "x"}, {G::SYMBOLE, "="}, {G::IDENT, "a"}, {G::SYMBOLE, "/"}, {G::IDENT, "b"}, {G::SYMBOLE, ";"}}},
      {"x /= 2", {{G::IDENT, "x"}, {G::OPERATEURMUL, "/="}, {G::NOMBRE, "2"}}},
      {"0x1Fh", {{G::NOMBRE, "0x1Fh"}}},
      {"1..2", {{G::NOMBRE, "1"}, {G::SYMBOLE, "."}, {G::SYMBOLE, "."}, {G::NOMBRE, "2"}}},
      {"1.5e+3 2E7 3e", {{G::NOMBRE, "1.5e+3"}, {G::NOMBRE, "2E7"}, {G::NOMBRE, "3e"}}},
      {"'l\\'été'", {{G::CHAINE, "'l\\'été'"}}},
      {"'a\\\\';", {{G::CHAINE, "'a\\\\'"}, {G::SYMBOLE, ";"}}},
      {"\"x'y\"+'\"'", {{G::CHAINE, "\"x'y\""}, {G::SYMBOLE, "+"}, {G::CHAINE, "'\"'"}}},
      {"a!==b===c>>>d",
       {{G::IDENT, "a"},
        {G::OPERATEURMUL, "!=="},
        {G::IDENT, "b"},
        {G::OPERATEURMUL, "==="},
        {G::IDENT, "c"},
        {G::OPERATEURMUL, ">>>"},
        {G::IDENT, "d"}}},
      {"i++&&j||k<<=1",
       {{G::IDENT, "i"},
        {G::OPERATEURMUL, "++"},
        {G::OPERATEURMUL, "&&"},
        {G::IDENT, "j"},
        {G::OPERATEURMUL, "||"},
        {G::IDENT, "k"},
        {G::OPERATEURMUL, "<<"},
        {G::SYMBOLE, "="},
        {G::NOMBRE, "1"}}},
      // Accented letters belong to identifiers, "$" and other characters are symbols of one character.
      {"élève_2œ $x €", {{G::IDENT, "élève_2œ"}, {G::SYMBOLE, "$"}, {G::IDENT, "x"}, {G::SYMBOLE, "€"}}},
      {"àâäæçèéêëìîïòôöùûüœ", {{G::IDENT, "àâäæçèéêëìîïòôöùûüœ"}}},
      {"Été", {{G::SYMBOLE, "É"}, {G::IDENT, "té"}}},
      {"a // fin /* non", {{G::IDENT, "a"}, {G::COMMENTAIRE, "// fin /* non"}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Textes(c.Texte), c.Attendus) << c.Texte;
}

TEST(ParseurCodeJs, ACommentOverThreeLinesIsOneToken) {
  const std::vector<Jeton> j = JetonsLus("a;/* un\n deux\r\n trois */b");
  ASSERT_EQ(j.size(), 4u);
  EXPECT_EQ(j[2], (Jeton{G::COMMENTAIRE, "/* un\r\n deux\r\n trois */"}));
  EXPECT_EQ(j[3], (Jeton{G::IDENT, "b"}));
}

TEST(ParseurCodeJs, BlanksAndEmptyLinesGiveEmptyTokens) {
  // Blanks ending a line, then an empty line between two statements.
  EXPECT_EQ(JetonsLus("a;  \n\nb ;"), (std::vector<Jeton>{{G::IDENT, "a"},
                                                          {G::SYMBOLE, ";"},
                                                          {G::VIDE, "", "  ", 0},
                                                          {G::VIDE, "", "", 1},
                                                          {G::IDENT, "b", "", 1},
                                                          {G::SYMBOLE, ";", " ", 0}}));
  EXPECT_EQ(JetonsLus("\tx"), (std::vector<Jeton>{{G::IDENT, "x", "\t", 0}}));
  EXPECT_TRUE(JetonsLus("").empty());
  EXPECT_TRUE(JetonsLus("\n").empty());
}

TEST(ParseurCodeJs, AnOpenTokenEndsTheScanWithoutBeingReturned) {
  const std::pair<std::string, std::vector<std::pair<G, std::string>>> cas[] = {
      {"x = 'abc", {{G::IDENT, "x"}, {G::SYMBOLE, "="}}},
      {"x = \"ab\\\"", {{G::IDENT, "x"}, {G::SYMBOLE, "="}}},
      {"y; /* jamais\nfermé", {{G::IDENT, "y"}, {G::SYMBOLE, ";"}}},
      {"z = /abc\\/", {{G::IDENT, "z"}, {G::SYMBOLE, "="}}},
      {"'", {}},
      {"/*", {}},
  };
  for (const auto& [texte, attendus] : cas) EXPECT_EQ(Textes(texte), attendus) << texte;
  // The end stays the end.
  TParseurCodeJs p;
  p.SetChaine("'ouverte");
  EXPECT_FALSE(p.AllerAuDebut());
  EXPECT_FALSE(p.Avancer());
}

TEST(ParseurCodeJs, ContextsLookAheadAndComeBack) {
  TParseurCodeJs p;
  p.SetChaine("un deux\ntrois");
  ASSERT_TRUE(p.AllerAuDebut());
  EXPECT_TRUE(p.EstPremierDeLigne());
  auto c = TParseurCodeJs::ContexteCourant();
  EXPECT_EQ(c->FGenreToken, G::FIN);
  p.SauverContexte(*c);
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), "deux");
  EXPECT_FALSE(p.EstPremierDeLigne());
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), "trois");
  EXPECT_EQ(p.LigneCourante(), 1);
  EXPECT_EQ(p.ColonneCourante(), 6);
  p.RestaurerContexte(*c);
  EXPECT_EQ(p.Token(), "un");
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), "deux");
  EXPECT_EQ(p.NomFichier(), NomFichierEnChaine);

  // A context set from outside never makes the scanner read out of its lines.
  TContexteParseurJs hors = *c;
  hors.FColonne = -5;
  p.RestaurerContexte(hors);
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), "un");
  hors.FLigne = 9;
  p.RestaurerContexte(hors);
  EXPECT_FALSE(p.Avancer());

  // Without a context of its own the scanner reads nothing until one is lent.
  TParseurCodeJs sans(false);
  sans.SetChaine("a");
  EXPECT_FALSE(sans.AllerAuDebut());
  TContexteParseurJs prete;
  sans.SetContexte(&prete);
  ASSERT_TRUE(sans.AllerAuDebut());
  EXPECT_EQ(prete.FToken, "a");
}

TEST(ParseurCodeJs, ChangingTheBufferInvalidatesTheCachedLine) {
  TParseurCodeJs p;
  p.SetChaine("a");
  ASSERT_TRUE(p.AllerAuDebut());
  p.Buffer()->SetStrings(0, "b");
  p.Buffer()->Add("c");
  EXPECT_TRUE(p.Buffer()->Modifie());
  ASSERT_TRUE(p.AllerAuDebut());
  EXPECT_EQ(p.Token(), "b");
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), "c");
}

TEST(ParseurCodeJs, FilesAreReloadedByContexts) {
  tests::DossierTemporaire dossier;
  const std::string un = (dossier / "un.js").string(), deux = (dossier / "deux.js").string();
  std::ofstream(un, std::ios::binary) << "\xEF\xBB\xBF"
                                         "a b";
  std::ofstream(deux, std::ios::binary) << "c";
  TParseurCodeJs p;
  p.SetNomFichier(un);
  EXPECT_EQ(p.EncodageOrigine(), &TEncodage::UTF8AvecBom());
  ASSERT_TRUE(p.AllerAuDebut());
  ASSERT_TRUE(p.Avancer());
  TContexteParseurJs c;
  p.SauverContexte(c);
  p.SetNomFichier(deux);
  ASSERT_TRUE(p.AllerAuDebut());
  EXPECT_EQ(p.Token(), "c");
  p.RestaurerContexte(c);
  EXPECT_EQ(p.NomFichier(), un);
  EXPECT_EQ(p.Token(), "b");
  EXPECT_FALSE(p.Avancer());
  EXPECT_THROW(p.SetNomFichier((dossier / "absent.js").string()), EStreamError);
}

TEST(ParseurCodeJs, StreamsAreReadByTheirByteOrderMark) {
  // "é=1" in UTF-16 little-endian with its mark.
  const uint8_t octets[] = {0xFF, 0xFE, 0xE9, 0x00, '=', 0x00, '1', 0x00};
  TMemoryStream flux(octets, sizeof octets);
  TParseurCodeJs p;
  p.SetFichier("f.js", &flux);
  EXPECT_EQ(p.EncodageOrigine(), &TEncodage::Unicode());
  EXPECT_EQ(p.NomFichier(), "f.js");
  ASSERT_TRUE(p.AllerAuDebut());
  EXPECT_EQ(p.Token(), "é");
  EXPECT_EQ(p.GenreToken(), G::IDENT);

  TParseurCodeJs vide;
  EXPECT_EQ(vide.EncodageOrigine(), nullptr);
  EXPECT_FALSE(vide.AllerAuDebut());
}

}  // namespace
}  // namespace korvo
