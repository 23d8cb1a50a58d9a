// The integer and time edits: the key, sign, length and bounds rules as tables on the text, then typed keys, a
// paste and leaving on the widgets themselves (offscreen).
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvEditEntier.h"
#include "Librairies/DialoguesKorvo/KvEditHeure.h"
#include "Librairies/DialoguesKorvo/ReglesSaisie.h"

namespace korvo {
namespace {

// Typing ATouches one by one from an empty field under the bounds; the text kept.
std::string TaperEntier(const TBornesEntier& ABornes, const std::string& ATouches) {
  std::string texte;
  for (const char c : ATouches) {
    if (ToucheEntierAcceptee(texte, static_cast<int>(texte.size()), 0, c, ABornes)) {
      texte += c;
    }
  }
  return texte;
}

TEST(ReglesSaisie, ToucheEntierSelonLesBornes) {
  struct TCas {
    TBornesEntier Bornes;
    std::string Touches;
    std::string Attendu;
  };
  const TCas cas[] = {
      {BornesEntier(false, 0, 59), "123", "12"},         // two characters at most
      {BornesEntier(true, 0, 59), "-5", "5"},            // "-" refused: negatives forbidden by the bounds
      {BornesEntier(false, 0, 59), "60", "60"},          // out of bounds, but the right length
      {BornesEntier(true, -10, 100), "-100", "-10"},     // the minimum is the reference for a negative number
      {BornesEntier(true, -10, 100), "1000", "100"},     // the maximum for a positive one
      {BornesEntier(true, -10, 0), "123", "123"},        // maximum 0: the minimum's three characters
      {BornesEntier(true, 5, 10), "-7", "7"},            // (True, 5, 10) refuses negatives
      {BornesEntier(true, 0, 0), "-123456", "-123456"},  // (True, 0, 0): no bounds, negatives allowed
      {BornesEntier(true, 0, 0), "--1-", "-1"},          // one sign, first only
      {BornesEntier(false, 0, 0), "1a2 ", "12"},         // digits only
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TaperEntier(c.Bornes, c.Touches), c.Attendu) << c.Touches;
  }
  EXPECT_FALSE(BornesEntier(false, 0, 59).DansLesBornes(60));
  EXPECT_TRUE(BornesEntier(false, 0, 59).DansLesBornes(59));
  EXPECT_TRUE(BornesEntier(false, 3, 3).DansLesBornes(-1000));
  // A "-" replacing the selected one is taken; a second one outside the selection is not.
  const auto negatifs = BornesEntier(true, 0, 0);
  EXPECT_TRUE(ToucheEntierAcceptee("-12", 0, 1, '-', negatifs));
  EXPECT_FALSE(ToucheEntierAcceptee("-12", 3, 0, '-', negatifs));
  EXPECT_FALSE(ToucheEntierAcceptee("12", 1, 0, '-', negatifs));  // not first
  EXPECT_TRUE(ToucheEntierAcceptee("12", 0, 0, '-', negatifs));
  // The key replaces the selection.
  EXPECT_TRUE(ToucheEntierAcceptee("59", 0, 2, '7', BornesEntier(false, 0, 59)));
  EXPECT_EQ(TexteApresTouche("1234", 1, 2, '9'), "194");
}

TEST(ReglesSaisie, ValeurDUnTexteChange) {
  const auto bornes = BornesEntier(false, 0, 59);
  EXPECT_EQ(ValeurTexteEntier("42", bornes, false), 42);
  EXPECT_EQ(ValeurTexteEntier("007", BornesEntier(false, 0, 0), false), 7);
  EXPECT_EQ(ValeurTexteEntier("", bornes, true), 0);
  EXPECT_EQ(ValeurTexteEntier("", bornes, false), std::nullopt);
  EXPECT_EQ(ValeurTexteEntier("12a", bornes, false), std::nullopt);
  EXPECT_EQ(ValeurTexteEntier("123", bornes, false), std::nullopt);  // too long
  EXPECT_EQ(ValeurTexteEntier("1-2", BornesEntier(true, 0, 0), false), std::nullopt);
  EXPECT_EQ(ValeurTexteEntier("-", BornesEntier(true, 0, 0), false), std::nullopt);
  EXPECT_EQ(ValeurTexteEntier("99999999999", BornesEntier(false, 0, 0), false), std::nullopt);  // over 32 bits
  EXPECT_EQ(ValeurTexteEntier("-2147483648", BornesEntier(true, 0, 0), false), INT32_MIN);
}

TEST(ReglesSaisie, ToucheHeure) {
  struct TCas {
    std::string Texte;
    int Curseur;
    char Clef;
    std::optional<std::string> Attendu;
    int CurseurApres;
  };
  const TCas cas[] = {
      {"10:45", 0, '7', "23:45", 1},       // 70 hours at the start: 23
      {"15:00", 0, '2', "23:00", 1},       // 25 hours: 23
      {"10:45", 3, '9', std::nullopt, 0},  // 95 minutes refused
      {"10:45", 3, '5', "10:55", 4},      {"10:45", 1, '7', "17:45", 3},
      {"20:45", 1, '7', std::nullopt, 0},  // 27 hours, caret not at the start: refused
      {"10:45", 2, '3', "10:35", 4},       // the caret steps over the separator
      {"  :  ", 0, '9', "23:  ", 1},       // blanks read as zeros: "9 " is 90 hours
      {"10:95", 0, '1', std::nullopt, 0},  // hours fine, minutes not
      {"10:45", 5, '1', std::nullopt, 0},  // past the last place
      {"10:45", 0, 'a', std::nullopt, 0},
  };
  for (const auto& c : cas) {
    const auto r = ToucheHeure(c.Texte, c.Curseur, c.Clef);
    ASSERT_EQ(r.has_value(), c.Attendu.has_value()) << c.Texte << " " << c.Curseur << " " << c.Clef;
    if (r) {
      EXPECT_EQ(r->Texte, *c.Attendu);
      EXPECT_EQ(r->Curseur, c.CurseurApres);
    }
  }
  EXPECT_DOUBLE_EQ(HeureDepuisTexte("10:45"), 645.0 / 1440.0);
  EXPECT_DOUBLE_EQ(HeureDepuisTexte(" 9:  "), 540.0 / 1440.0);
  EXPECT_EQ(TexteHeure(45000.0 + 645.0 / 1440.0, ':'), "10:45");
  EXPECT_EQ(TexteHeure(1439.0 / 1440.0, 'h'), "23h59");
}

class EditsSaisie : public essai::TEssaiQt {};

TEST_F(EditsSaisie, EditEntierTouchesCollageEtSortie) {
  QWidget fiche;
  fiche.resize(200, 70);
  TKvEditEntier edit(&fiche);
  edit.setGeometry(10, 10, 120, 24);
  TKvEditEntier autre(&fiche);
  autre.setGeometry(10, 40, 120, 24);
  fiche.show();
  QApplication::setActiveWindow(&fiche);  // so that the fields take and lose the focus
  EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(edit.TexteIndefini(), "XXX");
  int changements = 0;
  edit.OnChange = [&](TKvEditEntier*) { ++changements; };

  edit.SetBornes(true, 0, 59);
  EXPECT_FALSE(edit.Bornes().Negatifs);
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, "-605");
  EXPECT_EQ(edit.text(), "60");
  EXPECT_EQ(edit.Valeur(), 60);
  EXPECT_FALSE(edit.DansLesBornes());
  EXPECT_GE(changements, 2);

  // Emptied, the field puts the value back (empty not allowed); typing over the selection replaces it.
  edit.clear();
  EXPECT_EQ(edit.text(), "60");
  edit.SetBornes(true, -10, 100);
  edit.selectAll();
  QTest::keyClicks(&edit, "-");
  EXPECT_EQ(edit.text(), "-");  // a lone sign stays while typing, the value unchanged
  EXPECT_EQ(edit.Valeur(), 60);
  QTest::keyClicks(&edit, "100");
  EXPECT_EQ(edit.text(), "-10");
  EXPECT_EQ(edit.Valeur(), -10);
  edit.selectAll();
  QTest::keyClicks(&edit, "1000");
  EXPECT_EQ(edit.text(), "100");

  // A paste of "12a" puts the value back.
  edit.SetValeur(42);
  QGuiApplication::clipboard()->setText("12a");
  edit.selectAll();
  edit.paste();
  EXPECT_EQ(edit.text(), "42");
  EXPECT_EQ(edit.Valeur(), 42);

  // Leaving rewrites "007" as "7", keeps the undefined text.
  edit.SetBornes(false, 0, 0);
  edit.selectAll();
  QTest::keyClicks(&edit, "007");
  EXPECT_EQ(edit.text(), "007");
  autre.setFocus();
  EXPECT_EQ(edit.text(), "7");
  edit.SetIndefini(QStringLiteral("--"));
  EXPECT_EQ(edit.Valeur(), 0);
  EXPECT_TRUE(edit.EstIndefini());
  edit.setFocus();
  autre.setFocus();
  EXPECT_EQ(edit.text(), "--");
  edit.SetValeur(5);
  edit.setText("xxx");  // not undefined any more ("--"), and not an integer: put back
  EXPECT_EQ(edit.text(), "5");
  edit.SetIndefini();
  EXPECT_EQ(edit.text(), "--");
  edit.setText("");  // empty not allowed: put back
  EXPECT_EQ(edit.text(), "0");
  edit.SetVideAutorise(true);
  edit.setText("");
  EXPECT_TRUE(edit.EstVide());
  essai::EnregistrerCapture(fiche, "edits_entier");
}

TEST_F(EditsSaisie, EditHeureTouches) {
  QWidget fiche;
  fiche.resize(140, 44);
  TKvEditHeure edit(&fiche);
  edit.setGeometry(10, 10, 100, 24);
  fiche.show();
  edit.setFocus();
  EXPECT_EQ(edit.Separateur(), QLatin1Char(':'));

  edit.SetHeure(645.0 / 1440.0);
  EXPECT_EQ(edit.TexteMasque(), "10:45");
  edit.setCursorPosition(0);
  QTest::keyClick(&edit, '7');
  EXPECT_EQ(edit.TexteMasque(), "23:45");
  EXPECT_EQ(edit.cursorPosition(), 1);

  edit.SetHeure(15.0 / 24.0);
  edit.setCursorPosition(0);
  QTest::keyClick(&edit, '2');
  EXPECT_EQ(edit.TexteMasque(), "23:00");

  edit.SetHeure(645.0 / 1440.0);
  edit.setCursorPosition(3);
  QTest::keyClick(&edit, '9');
  EXPECT_EQ(edit.TexteMasque(), "10:45");
  QTest::keyClick(&edit, 'x');
  EXPECT_EQ(edit.TexteMasque(), "10:45");
  // A selection counts from its first character.
  edit.setSelection(3, 2);
  QTest::keyClick(&edit, '3');
  EXPECT_EQ(edit.TexteMasque(), "10:35");
  EXPECT_DOUBLE_EQ(edit.GetHeure(), 635.0 / 1440.0);
  essai::EnregistrerCapture(fiche, "edit_heure");

  edit.SetSeparateur(QLatin1Char('h'));
  edit.SetHeure(1439.0 / 1440.0);
  EXPECT_EQ(edit.TexteMasque(), "23h59");
}

}  // namespace
}  // namespace korvo
