// The text splitting as a table of cases on a fixed measure (10 pixels per code unit, "W" 100): words at the width,
// a word cut between characters, a character wider than the width, blanks, line breaks (CR LF and LF), a kept
// separator, pieces of a cut head joined to the next word as in the text, surrogate pairs kept whole; then the
// canvas form on a font's measure and on a canvas without painter.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <random>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/DecompositionTexte.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {
namespace {

int32_t MesureFixe(std::u16string_view ATexte) {
  int32_t l = 0;
  for (char16_t c : ATexte) l += c == u'W' ? 100 : 10;
  return l;
}

std::vector<std::string> Lignes(const TypeListeString& ALignes) {
  std::vector<std::string> r;
  for (const std::string& l : ALignes) r.push_back(l);
  return r;
}

struct TCasDecoupage {
  const char* Nom;
  std::string Texte;
  int32_t Largeur;
  std::string Separateur;
  std::vector<std::string> Attendu;
  bool Resultat;
};

TEST(DecompositionTexte, TableDeCas) {
  const std::vector<TCasDecoupage> cas = {
      {"un mot tient", "abc", 30, " ", {"abc"}, true},
      {"deux mots, un par ligne", "aaa bbb", 50, " ", {"aaa", "bbb"}, true},
      {"à la largeur exacte", "aaa bb", 60, " ", {"aaa bb"}, true},
      {"mots portés à la ligne suivante", "un deux trois quatre", 120, " ", {"un deux", "trois quatre"}, true},
      {"mot coupé entre caractères", "aaaaaaaaaa", 50, " ", {"aaaaa", "aaaaa"}, true},
      {"morceau coupé suivi d'un mot", "aaaaaaa bb", 50, " ", {"aaaaa", "aa bb"}, true},
      {"caractère plus large que tout", "abc", 5, " ", {}, false},
      {"caractère large au milieu : la suite perdue", "aWb", 50, " ", {"a"}, false},
      {"texte vide", "", 50, " ", {""}, true},
      {"blancs seuls", "  \t ", 50, " ", {""}, true},
      {"blancs rognés", "  aaa  ", 30, " ", {"aaa"}, true},
      {"séparateur gardé en fin de ligne", "aaa,bbb", 50, ",", {"aaa,", "bbb"}, true},
      {"séparateur final ignoré", "aa bbbb,", 50, ",", {"aa", "bbbb,"}, true},
      {"paires de substitution entières",
       "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       45,
       " ",
       {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
       true},
      {"CR LF : trois lignes dont une vide", "a\r\n\r\nb", 50, " ", {"a", "", "b"}, true},
      {"LF seul", "a\n\nb", 50, " ", {"a", "", "b"}, true},
      {"blancs autour des paragraphes", " \r\n aa bb \r\ncc ", 30, " ", {"aa", "bb", "cc"}, true},
      {"un paragraphe en échec", "abc\r\nW", 50, " ", {"abc"}, false},
      {"largeur négative", "a", -4, " ", {}, false},
  };
  for (const TCasDecoupage& c : cas) {
    TypeListeString lignes;
    lignes.Append("restes");
    const bool r = DecomposerTexteAvecRetourChariot(MesureFixe, c.Texte, c.Largeur, c.Separateur, lignes);
    EXPECT_EQ(Lignes(lignes), c.Attendu) << c.Nom;
    EXPECT_EQ(r, c.Resultat) << c.Nom;
  }
}

std::string SansBlancs(const std::string& ATexte) {
  std::string r;
  for (char c : ATexte)
    if (c != ' ') r += c;
  return r;
}

// Random words of "a", "b" and the wide "W" joined by single spaces, at random widths: every line fits and is a piece
// of the text as written (no words glued, no space added), the lines keep the text's characters in order, all of
// them on success, a beginning of them on failure.
TEST(DecompositionTexte, LignesPiecesDuTexteAleatoire) {
  std::mt19937 alea(149);
  for (int essai = 0; essai < 3000; ++essai) {
    std::string texte;
    const int mots = static_cast<int>(alea() % 6) + 1;
    for (int m = 0; m < mots; ++m) {
      if (m > 0) texte += ' ';
      const int longueur = static_cast<int>(alea() % 9) + 1;
      for (int k = 0; k < longueur; ++k) texte += "aabbW"[alea() % 5];
    }
    const int32_t largeur = static_cast<int32_t>(alea() % 150) + 5;
    std::vector<std::string> lignes;
    const bool r = DecomposerTexte(MesureFixe, texte, largeur, " ", lignes);
    std::string caracteres;
    for (const std::string& l : lignes) {
      EXPECT_LE(MesureFixe(VersUtf16(l)), largeur) << texte << " / " << largeur;
      EXPECT_NE(texte.find(l), std::string::npos) << "« " << l << " » dans « " << texte << " » / " << largeur;
      caracteres += SansBlancs(l);
    }
    if (r) {
      EXPECT_EQ(caracteres, SansBlancs(texte)) << texte << " / " << largeur;
    } else {
      EXPECT_EQ(SansBlancs(texte).rfind(caracteres, 0), 0u) << texte << " / " << largeur;
    }
  }
}

TEST(DecompositionTexte, ParagrapheAjouteALaListe) {
  std::vector<std::string> lignes{"avant"};
  EXPECT_TRUE(DecomposerTexte(MesureFixe, " aaa bbb ", 50, " ", lignes));
  EXPECT_EQ(lignes, (std::vector<std::string>{"avant", "aaa", "bbb"}));
  // Line breaks belong to the paragraph form: here they are blanks trimmed at the ends only.
  EXPECT_TRUE(DecomposerTexte(MesureFixe, "\r\nc\r\n", 50, " ", lignes));
  EXPECT_EQ(lignes.back(), "c");
}

class DecompositionTexteCanvas : public essai::TEssaiQt {};

TEST_F(DecompositionTexteCanvas, MesureDeLaPoliceOuSansPeintre) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter peintre(&image);
  TCanvasListe canvas(&peintre);
  canvas.Police = QFont("Arial", 10);
  const int32_t largeur = canvas.LargeurTexte("Lundi matin");
  TypeListeString lignes;
  // The width of both words holds them on one line; one pixel less splits them.
  EXPECT_TRUE(DecomposerTexteAvecRetourChariot(canvas, "Lundi matin", largeur, " ", lignes));
  EXPECT_EQ(Lignes(lignes), (std::vector<std::string>{"Lundi matin"}));
  EXPECT_TRUE(DecomposerTexteAvecRetourChariot(canvas, "Lundi matin", largeur - 1, " ", lignes));
  EXPECT_EQ(Lignes(lignes), (std::vector<std::string>{"Lundi", "matin"}));
  // Without painter every text measures 0: one line per paragraph.
  TCanvasListe sans;
  EXPECT_TRUE(DecomposerTexteAvecRetourChariot(sans, "Lundi matin\r\nMardi", 1, " ", lignes));
  EXPECT_EQ(Lignes(lignes), (std::vector<std::string>{"Lundi matin", "Mardi"}));
}

}  // namespace
}  // namespace korvo
