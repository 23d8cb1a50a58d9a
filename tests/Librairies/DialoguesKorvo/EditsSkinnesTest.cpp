// The skinned edits and combo box: the context menu's table, leaving a long edit, the numeric edit's bounds event
// and decimal key, the combo box's list width and changes without events (screenshots of a menu and a list).
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {
namespace {

TEST(EditsSkinnesRegles, EtatsDuMenu) {
  struct TCas {
    bool Annuler, LectureSeule, Presse;
    int Debut, Fin, Longueur;
    TEtatMenuEdition Attendu;
  };
  const TCas cas[] = {
      // Read-only with part of the text selected: cut, paste, delete off; copy and select all on.
      {false, true, true, 1, 3, 5, {false, false, true, false, false, true}},
      {true, false, true, 1, 3, 5, {true, true, true, true, true, true}},
      // The whole text selected, or an empty text: select all off.
      {false, false, false, 0, 5, 5, {false, true, true, false, true, false}},
      {false, false, true, 0, 0, 0, {false, false, false, true, false, false}},
      // A caret without selection.
      {false, false, false, 2, 2, 5, {false, false, false, false, false, true}},
  };
  for (const auto& c : cas) {
    const auto e = EtatMenuEdition(c.Annuler, c.LectureSeule, c.Presse, c.Debut, c.Fin, c.Longueur);
    EXPECT_EQ(e.Annuler, c.Attendu.Annuler);
    EXPECT_EQ(e.Couper, c.Attendu.Couper) << c.Debut << c.Fin;
    EXPECT_EQ(e.Copier, c.Attendu.Copier);
    EXPECT_EQ(e.Coller, c.Attendu.Coller);
    EXPECT_EQ(e.Supprimer, c.Attendu.Supprimer);
    EXPECT_EQ(e.SelectionnerTout, c.Attendu.SelectionnerTout) << c.Debut << c.Fin << c.Longueur;
  }
}

TEST(EditsSkinnesRegles, LargeurDeLaListe) {
  EXPECT_EQ(LargeurListeDeroulante(100, 380, 16, 8, 3), 300);  // 400 wide: three times the combo
  EXPECT_EQ(LargeurListeDeroulante(100, 40, 16, 8, 3), 0);     // 60 wide: its own width
  EXPECT_EQ(LargeurListeDeroulante(100, 130, 16, 8, 3), 150);
  EXPECT_EQ(LargeurListeDeroulante(100, 130, 16, 8, 20), 166);  // scrolling: plus the bar
  EXPECT_EQ(LargeurListeDeroulante(100, 80, 16, 8, 20), 0);
}

class EditsSkinnes : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    fiche.resize(260, 120);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    QApplication::processEvents();
  }
  QWidget fiche;
};

QStringList Legendes(const QMenu& AMenu) {
  QStringList legendes;
  for (const QAction* a : AMenu.actions()) legendes << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return legendes;
}

TEST_F(EditsSkinnes, MenuContextuelEtSortie) {
  TKvbsSkinEdit edit(&fiche);
  edit.setGeometry(10, 10, 80, 17);
  EXPECT_EQ(TKvbsSkinEdit().height(), 17);
  edit.setText(QStringLiteral("Un texte bien plus long que le champ"));
  edit.setReadOnly(true);
  edit.setSelection(3, 5);
  QGuiApplication::clipboard()->setText(QStringLiteral("presse"));
  TKvSkinPopupMenu* menu = edit.CreerMenuContextuel();
  ASSERT_EQ(menu, edit.MenuContextuel());
  EXPECT_EQ(Legendes(*menu),
            (QStringList{"Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-", "Sélectionner tout"}));
  const auto actions = menu->actions();
  EXPECT_FALSE(actions[2]->isEnabled());
  EXPECT_TRUE(actions[3]->isEnabled());
  EXPECT_FALSE(actions[4]->isEnabled());
  EXPECT_FALSE(actions[5]->isEnabled());
  EXPECT_TRUE(actions[7]->isEnabled());
  // "Copier" copies the selection; "Sélectionner tout" selects all.
  actions[3]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "texte");
  actions[7]->trigger();
  EXPECT_EQ(edit.selectedText(), edit.text());
  EXPECT_FALSE(edit.CreerMenuContextuel()->actions()[7]->isEnabled());
  menu = edit.CreerMenuContextuel();  // the previous one freed
  menu->QMenu::popup(fiche.mapToGlobal(QPoint(20, 30)));
  QApplication::processEvents();
  essai::EnregistrerCapture(*menu, "menu_edition");
  menu->hide();

  // Leaving shows the first characters again.
  TKvbsSkinEdit autre(&fiche);
  autre.setGeometry(10, 40, 80, 17);
  autre.show();
  edit.show();
  QApplication::setActiveWindow(&fiche);
  edit.setReadOnly(false);
  edit.setFocus();
  edit.end(false);
  EXPECT_GT(edit.cursorPosition(), 0);
  QTest::keyClick(&edit, Qt::Key_Tab);
  EXPECT_TRUE(autre.hasFocus());
  EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST_F(EditsSkinnes, EditNumerique) {
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  TKvbsSkinNumericEdit edit(&fiche);
  edit.setGeometry(10, 10, 80, 17);
  TKvbsSkinEdit autre(&fiche);
  autre.setGeometry(10, 40, 80, 17);
  edit.show();
  autre.show();
  edit.MinValue = 1;
  edit.MaxValue = 10;
  edit.SetValue(5);
  int corrections = 0;
  edit.OnAutoCorrectionMinMax = [&](TKvbsSkinNumericEdit*) { ++corrections; };
  edit.setFocus();
  edit.setText("25");
  autre.setFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(edit.Value(), 10);  // corrected to the bounds afterwards
  edit.setFocus();
  edit.setText("abc");
  autre.setFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(edit.text(), "10");
  // "." is the locale's decimal separator.
  edit.ValueType = TValueType::vtFloat;
  edit.setFocus();
  edit.clear();
  QTest::keyClicks(&edit, "2.5");
  EXPECT_EQ(edit.text(), "2,5");
  autre.setFocus();
  EXPECT_DOUBLE_EQ(edit.Value(), 2.5);
  EXPECT_EQ(corrections, 1);
  QLocale::setDefault(avant);
}

TEST_F(EditsSkinnes, ComboListeEtSansEvenement) {
  TKvbsSkinComboBox combo(&fiche);
  combo.setGeometry(10, 10, 100, 20);
  combo.show();
  EXPECT_EQ(TKvbsSkinComboBox().height(), 17);
  int changements = 0, clics = 0;
  combo.OnChange = [&](TKvbsSkinComboBox*) { ++changements; };
  combo.OnClick = [&](TKvbsSkinComboBox*) { ++clics; };
  combo.AjouterSansEvenement(QStringLiteral("Court"));
  combo.AjouterSansEvenement(QStringLiteral("Moyen"));
  combo.SelectionnerSansEvenement(1);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(changements, 0);
  ASSERT_TRUE(combo.OnChange);  // restored
  combo.setCurrentIndex(0);
  EXPECT_EQ(changements, 1);
  // A short list: the combo's own width.
  combo.CalculerLargeurListe();
  EXPECT_EQ(combo.ListBoxWidth, 0);
  // A long item: three times the combo's width.
  const QString longue = QStringLiteral("Une ligne de liste qui déborde très largement de la boîte déroulante");
  ASSERT_GT(QFontMetrics(combo.view()->font()).horizontalAdvance(longue) + 20, 300);
  combo.AjouterSansEvenement(longue);
  combo.showPopup();
  QApplication::processEvents();
  EXPECT_EQ(combo.ListBoxWidth, 300);
  EXPECT_GE(combo.view()->width(), 300);
  essai::EnregistrerCapture(*combo.view()->window(), "liste_combo");
  combo.hidePopup();
  combo.AutoListSize = false;
  combo.ListBoxWidth = 123;
  combo.CalculerLargeurListe();
  EXPECT_EQ(combo.ListBoxWidth, 123);
  combo.ViderSansEvenement();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(changements, 1);
  combo.addItem(QStringLiteral("a"));
  const int avant = changements;
  combo.Vider();  // may fire
  EXPECT_EQ(combo.count(), 0);
  EXPECT_GE(changements, avant);
  EXPECT_EQ(clics, 0);
}

}  // namespace
}  // namespace korvo
