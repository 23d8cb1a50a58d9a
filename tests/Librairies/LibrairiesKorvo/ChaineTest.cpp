#include "Librairies/LibrairiesKorvo/Chaine.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {
namespace {

TEST(Chaine, EchappementAllerRetour) {
  const TTableauChaines elements = {"a;b", ""};
  const std::string texte = JoindreAvecEchappement(elements, 1, u';', u'\\');
  EXPECT_EQ(texte, "a\\;b;;");
  EXPECT_EQ(SeparerAvecEchappement(texte, u';', u'\\'), elements);
  EXPECT_EQ(SeparerAvecEchappement(JoindreAvecEchappement({"x\\y", "é;à"}, 1, u';', u'\\'), u';', u'\\'),
            (TTableauChaines{"x\\y", "é;à"}));
  EXPECT_TRUE(SeparerAvecEchappement("", u';', u'\\').empty());
  EXPECT_EQ(JoindreAvecEchappement(elements, -1, u';', u'\\'), "");
}

TEST(Chaine, EchappementMalForme) {
  for (const char* texte : {"a;b", "a\\", "a;\\"}) {
    try {
      SeparerAvecEchappement(texte, u';', u'\\');
      ADD_FAILURE() << texte;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Chaîne de caractères tronquée");
    }
  }
}

TEST(Chaine, DecouperEtJoindre) {
  EXPECT_EQ(DecouperChaine("a,b,c", ",", 2), (TTableauChaines{"a", "b,c"}));
  EXPECT_EQ(DecouperChaine("a,b,c", ",", -1), (TTableauChaines{"a", "b", "c"}));
  EXPECT_TRUE(DecouperChaine("a,b,c", ",", 0).empty());
  EXPECT_EQ(DecouperChaine("", ",", -1), (TTableauChaines{""}));
  EXPECT_EQ(DecouperChaine("a::b::", "::", -1), (TTableauChaines{"a", "b", ""}));
  EXPECT_EQ(JoindreChaines(", ", {"a", "b", "c"}, 1), "a, b");
  EXPECT_EQ(JoindreChaines(", ", {"a", "b"}, -1), "");
  EXPECT_EQ(JoindreChaines("-", {"a", "b"}, 5), "a-b");
}

TEST(Chaine, CaracteresEtBlancs) {
  EXPECT_EQ(DernierePositionCaractere(u'a', "éabca"), 5);
  EXPECT_EQ(DernierePositionCaractere(u'z', "abc"), 0);
  EXPECT_EQ(CompleterAvecEspaces("é", 3), "é  ");
  EXPECT_EQ(CompleterAvecEspaces("abcd", 2), "abcd");
  std::string t = "a-b_c";
  RemplacerCaracteres(t, "-_", "_");
  EXPECT_EQ(t, "a_b_c");
  t = "a-b_c";
  RemplacerCaracteres(t, "_-", "_");
  EXPECT_EQ(t, "a_b_c");
  t = "a-b_c";
  RemplacerCaracteres(t, "-_", "-_");  // the replacement's "_" is replaced again by the second pass
  EXPECT_EQ(t, "a--_b-_c");
  t = "é.a.é";
  SupprimerCaracteres(t, "é.");
  EXPECT_EQ(t, "a");
  t = " \t ab \t";
  EXPECT_EQ(SupprimerBlancs(t), 5);
  EXPECT_EQ(t, "ab");
  EXPECT_TRUE(CaractereDansEnsemble(u'é', "aé"));
  EXPECT_FALSE(CaractereDansEnsemble(u'a', ""));
  EXPECT_TRUE(EstChiffre(u'7'));
  EXPECT_FALSE(EstChiffre(u'x'));
}

TEST(Chaine, Extraire) {
  std::string source = "cle=valeur=x";
  EXPECT_EQ(ExtraireJusquACaractere(source, u'='), "cle");
  EXPECT_EQ(source, "valeur=x");
  EXPECT_EQ(ExtraireJusquASeparateur(source, "=x"), "valeur");
  EXPECT_EQ(source, "");
  source = "sans";
  EXPECT_EQ(ExtraireJusquACaractere(source, u';'), "sans");
  EXPECT_EQ(source, "");
}

TEST(Chaine, ComparaisonFrancaise) {
  EXPECT_EQ(ComparerChainesOption3("Élève", "eleve"), 0);
  EXPECT_EQ(ComparerChaines("a", "A", NORM_IGNORECASE), 0);
  EXPECT_NE(ComparerChaines("a", "A", 0), 0);
  EXPECT_NE(ComparerChaines("é", "e", NORM_IGNORECASE), 0);
  EXPECT_EQ(ComparerChaines("é", "e", NORM_IGNORECASE | NORM_IGNORENONSPACE), 0);
  EXPECT_EQ(ComparerChaines("élan", "fin", 0), -1);  // collation, not byte order
  EXPECT_EQ(ComparerChaines("zèbre", "Zoé", NORM_IGNORECASE), -1);
}

TEST(Chaine, CasseEtOrdinal) {
  EXPECT_EQ(EnMajuscules("élève ß"), "ÉLÈVE SS");
  EXPECT_EQ(EnMinuscules("ÉLÈVE"), "élève");
  EXPECT_EQ(EnMinuscules("Note_DS-12 \tXYZ"), "note_ds-12 \txyz");
  EXPECT_EQ(EnMinuscules("École ABC"), "école abc");
  EXPECT_EQ(EnMinusculesAscii("ÉLÈVE.JPG"), "\xC3\x89l\xC3\x88ve.jpg");  // only A to Z change
  EXPECT_EQ(PremiereLettreEnMajuscule("écoles"), "Écoles");
  EXPECT_TRUE(EgalesSansCasse("VRAI", "vrai"));
  // Full case folding, ASCII on both sides or not.
  struct Cas {
    std::string_view A, B;
    bool Egales;
  };
  for (const Cas& c : std::initializer_list<Cas>{{"N.Not", "n.NOT", true},
                                                 {"12,5", "Abs", false},
                                                 {"Abs", "Abs ", false},
                                                 {"", "", true},
                                                 {"[", "{", false},
                                                 {"STRASSE", "straße", true},
                                                 {"\xE2\x84\xAA", "k", true},  // the Kelvin sign
                                                 {"ÉLÈVE", "élève", true},
                                                 {"élève", "eleve", false}}) {
    SCOPED_TRACE(std::string(c.A) + " / " + std::string(c.B));
    EXPECT_EQ(EgalesSansCasse(c.A, c.B), c.Egales);
    EXPECT_EQ(EgalesSansCasse(c.B, c.A), c.Egales);
  }
  EXPECT_EQ(Rogner("  a b \t"), "a b");
  EXPECT_EQ(LongueurUtf16("a\xF0\x9F\x98\x80"), 3);
}

// Only A to Z fold: accented letters and bytes above 127 compare as they are, whatever the process's locale.
TEST(Chaine, ComparaisonsSansCasseAscii) {
  struct Cas {
    std::string_view A, B;
    bool Egales, Commence, Finit;
  };
  for (const Cas& c : std::initializer_list<Cas>{{"Base.ZEK", "base.zek", true, true, true},
                                                 {"/APP/Win64/", "/win64/", false, false, true},
                                                 {"HTTPS://x", "https", false, true, false},
                                                 {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", false, false, false},
                                                 {"a", "ab", false, false, false},
                                                 {"", "", true, true, true}}) {
    SCOPED_TRACE(std::string(c.A) + " / " + std::string(c.B));
    EXPECT_EQ(EgalesSansCasseAscii(c.A, c.B), c.Egales);
    EXPECT_EQ(CommenceParSansCasseAscii(c.A, c.B), c.Commence);
    EXPECT_EQ(FinitParSansCasseAscii(c.A, c.B), c.Finit);
  }
  static_assert(MinusculeAscii('Q') == 'q' && MajusculeAscii('q') == 'Q' && MinusculeAscii('[') == '[');
}

}  // namespace
}  // namespace korvo
