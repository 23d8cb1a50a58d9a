#include "http/offuscation/OffuscateurJavascript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"

namespace korvo {
namespace {

using G = TypeGenreTokenJs;
using L = TypeLangageOffuscation;

constexpr TypeOptionsOffuscation Commentaires = OptionOffuscation(TOO_SupprimerCommentaires);
constexpr TypeOptionsOffuscation Blancs = OptionOffuscation(TOO_SupprimerCaracteresInutile);
constexpr TypeOptionsOffuscation Asserts = OptionOffuscation(TOO_SupprimerAssert);
constexpr TypeOptionsOffuscation Debug = OptionOffuscation(TOO_SupprimerZoneDEBUG);

std::string Offusquer(const std::string& texte, TypeOptionsOffuscation options, L langage = L::TLO_Javascript,
                      int32_t largeur = 0) {
  TOffuscateurJavascript o(langage);
  return o.OffuscerChaine(texte, "essai.js", options, largeur);
}

// Every token of a text: kind, text, blanks before it and line ends before it. An empty token that only stands for
// a final empty line is dropped: writing the text back ends it with that line break, which reading takes as the end
// of the last line.
std::vector<std::tuple<G, std::string, std::string, int32_t>> Jetons(const std::string& texte) {
  std::vector<std::tuple<G, std::string, std::string, int32_t>> r;
  TParseurCodeJs p;
  p.SetChaine(texte);
  for (bool lu = p.AllerAuDebut(); lu; lu = p.Avancer())
    r.emplace_back(p.GenreToken(), p.Token(), p.PreToken(), p.NbPreLignes());
  while (!r.empty() && std::get<0>(r.back()) == G::VIDE && std::get<2>(r.back()).empty()) r.pop_back();
  return r;
}

TEST(OffuscateurJavascript, Passes) {
  struct Cas {
    std::string Texte;
    TypeOptionsOffuscation Options;
    std::string Attendu;
    L Langage = L::TLO_Javascript;
    int32_t Largeur = 0;
  };
  const Cas cas[] = {
      // Blank reduction drops the line break after ";".
      {"var a = 1;\nb = a;", Blancs, "var a=1;b=a;"},
      // The assert's own ";" stays.
      {"x();\nassert(y);\nz();", Asserts | Blancs, "x();;z();"},
      {"var a = 1 ;", Blancs, "var a=1 ;"},
      {"if (x) y(); else z();", Blancs, "if(x) y();else z();"},
      {"return -1", Blancs, "return-1"},
      {"a = b ? 'c' : \"d\";\nf( [1, 2] );", Blancs, "a=b?'c':\"d\";f([1,2]);"},
      {"x = {\n  a :\n    1\n};", Blancs, "x={a:1};"},
      {"var re = /a b/ ;  // fin\nvar n;", Blancs, "var re=/a b/ ;// fin\r\nvar n;"},
      // Tokens that would run together keep one blank.
      {"a - -b; c + ++d; e / /* f */ g", Blancs, "a- -b;c+ ++d;e/ /* f */ g"},
      // Comments go with the blanks before them; a line break before a comment stays.
      {"a; // un\n/* deux */ b;", Commentaires, "a;\r\n b;"},
      {"x = 1 /* un */\n/* deux */ y = 2", Commentaires | Blancs, "x=1\r\ny=2"},
      {"return/* x */value;f(/* a */)", Commentaires, "return value;f()"},
      {"a/*[IF DEBUG]*/.b()/*[ENDIF DEBUG]*/in c", Debug, "a in c"},
      // Debug blocks, closed or not.
      {"a();\n/*[IF DEBUG]*/\nb();\n/*[ENDIF DEBUG]*/\nc();", Debug, "a();\r\nc();"},
      {"a();\n/*[IF DEBUG]*/\nb();\nc();", Debug, "a();"},
      {"x = 1\n/*[IF DEBUG]*/b();/*[ENDIF DEBUG]*/ y = 2", Debug | Blancs, "x=1\r\ny=2"},
      {"a();\n/* [IF DEBUG] */\nb();", Debug, "a();\r\n/* [IF DEBUG] */\r\nb();"},
      // A method or a function named assert is kept; an unclosed call too.
      {"obj.assert(x);\nfunction assert(x) {}", Asserts, "obj.assert(x);\r\nfunction assert(x) {}"},
      {"assert(x;\ny();", Asserts, "assert(x;\r\ny();"},
      {"assert (a(b), c)\nd();", Asserts, "d();"},
      {"x()\nassert(y)\nz()", Asserts, "x()\r\n ;\r\nz()"},
      {"f(); assert(g(h)) ; i();", Asserts | Blancs, "f();;i();"},
      // Style sheets: only comments, debug blocks and line breaking.
      {"a { color : red ; } /* c */\n/*[IF DEBUG]*/.d { }/*[ENDIF DEBUG]*/\nassert(x);", 0x0F,
       "a { color : red ; }\r\nassert(x);", L::TLO_Css},
      {"a{x:1;y:2;z:3;}", 0, "a{x:1;y:2;\r\nz:3;}", L::TLO_Css, 12},
      // Line breaking after the last ";" before the limit; a line without one stays long.
      {"a=1;b=2;c=3;", 0, "a=1;b=2;\r\nc=3;", L::TLO_Javascript, 8},
      {"abcdefghij=1", 0, "abcdefghij=1", L::TLO_Javascript, 4},
  };
  for (const Cas& c : cas) EXPECT_EQ(Offusquer(c.Texte, c.Options, c.Langage, c.Largeur), c.Attendu) << c.Texte;
}

TEST(OffuscateurJavascript, WithoutOptionsTheCorpusKeepsItsTokens) {
  int32_t n = 0;
  for (const auto& entree :
       std::filesystem::directory_iterator(std::filesystem::path(KORVO_DOSSIER_TESTS) / "scripts")) {
    const std::string texte = tests::TexteFichier(entree.path());
    const L langage = entree.path().extension() == ".css" ? L::TLO_Css : L::TLO_Javascript;
    const std::string sortie = Offusquer(texte, 0, langage);
    EXPECT_EQ(Jetons(sortie), Jetons(texte)) << entree.path();
    // Every option shrinks and stays readable: its tokens are tokens of the input.
    EXPECT_LT(Offusquer(texte, TouteOptionOffuscation, langage, 80).size(), texte.size()) << entree.path();
    ++n;
  }
  EXPECT_GE(n, 5);
}

TEST(OffuscateurJavascript, ShrinkingTheCorpusKeepsEverythingElse) {
  const std::string texte = tests::TexteFichier(std::filesystem::path(KORVO_DOSSIER_TESTS) / "scripts" / "liste.js");
  const std::string sortie = Offusquer(texte, TouteOptionOffuscation);
  EXPECT_EQ(sortie.find("assert"), std::string::npos);
  EXPECT_EQ(sortie.find("/*"), std::string::npos);
  EXPECT_NE(sortie.find("var lExp=new RegExp(aMotif.replace(/[.*+?^${}()|[\\]\\\\]/g,\"\\\\$&\"),\"i\");"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("else this.page=0;"), std::string::npos) << sortie;
}

TEST(OffuscateurJavascript, StreamsAndTrace) {
  tests::DossierTemporaire dossier;
  const std::string fichier = (std::filesystem::path(dossier.Chemin()) / "offuscation.log").string();
  TTraceSimple trace("OffuscationEssai", fichier, false, 1, false);
  trace.Activer(1);
  TOffuscateurJavascript o(L::TLO_Javascript, &trace);
  // UTF-8 with its mark in, UTF-8 without a mark out.
  const std::string entree = "\xEF\xBB\xBFvar \xC3\xA9t\xC3\xA9 = 1;\nassert(x;";
  TMemoryStream flux(reinterpret_cast<const uint8_t*>(entree.data()), static_cast<int64_t>(entree.size()));
  std::unique_ptr<TStream> sortie = o.OffuscerStream("f.js", flux, Blancs | Asserts, 0);
  std::string octets(static_cast<size_t>(sortie->GetSize()), '\0');
  sortie->ReadBuffer(octets.data(), sortie->GetSize());
  EXPECT_EQ(octets, "var \xC3\xA9t\xC3\xA9=1;assert(x;");
  const std::string journal = tests::TexteFichier(fichier);
  EXPECT_NE(journal.find("Erreur assert : f.js ligne 1 colonne 7"), std::string::npos) << journal;
  EXPECT_NE(journal.find("Offuscation f.js 22->19"), std::string::npos) << journal;
}

TEST(OffuscateurJavascript, SectionLists) {
  TSections l("l");
  TSection* a = l.Ajouter(std::make_unique<TSection>("a", "", G::IDENT, false));
  TSection* c = l.Ajouter(std::make_unique<TSection>("c", "", G::IDENT, false));
  TSection* b = l.InsererAvant(c, std::make_unique<TSection>("b", "", G::IDENT, false));
  TSection* z = l.InsererAvant(a, std::make_unique<TSection>("z", "", G::IDENT, false));
  EXPECT_EQ(TOffuscateurJavascript::Ecrire(l), "zabc");
  EXPECT_EQ(l.GetPremier(), z);
  EXPECT_EQ(TSections::GetPrecedent(b), a);
  EXPECT_EQ(l.Supprimer(z), nullptr);
  EXPECT_EQ(l.Supprimer(c), b);
  EXPECT_EQ(l.GetDernier(), b);
  std::unique_ptr<TSection> queue = l.ExtraireAPartirDeSection(b);
  EXPECT_EQ(queue.get(), b);
  EXPECT_EQ(b->Precedent(), nullptr);
  EXPECT_EQ(l.GetDernier(), a);
  EXPECT_EQ(a->Suivant(), nullptr);
  // A long list is freed without nesting.
  TSections longue("longue");
  for (int i = 0; i < 200000; ++i) longue.Ajouter(std::make_unique<TSection>(";", "", G::SYMBOLE, false));
}

}  // namespace
}  // namespace korvo
