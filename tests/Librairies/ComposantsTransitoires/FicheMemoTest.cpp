// The memo dialog offscreen, driven from its loop by timers: validated text, Enter validating and Shift + Enter
// breaking the line, the length limit, the read-only call, and the size kept from one call to the next. Pictures go
// to captures/.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <functional>
#include <string>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/FicheMemo.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

namespace korvo {
namespace {

class FicheMemo : public essai::TEssaiQt {};

// The memo window being shown.
TFicheMemo* FicheOuverte() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TFicheMemo*>(w); f && f->isVisible()) return f;
  return nullptr;
}

void Pendant(std::function<void(TFicheMemo&)> AAction) {
  QTimer::singleShot(0, qApp, [AAction = std::move(AAction)] {
    TFicheMemo* f = FicheOuverte();
    ASSERT_NE(f, nullptr);
    AAction(*f);
  });
}

TEST_F(FicheMemo, SaisieValideeBorneeEtTailleGardee) {
  // The first window has the starting size; the user makes it larger.
  QSize taille;
  Pendant([&](TFicheMemo& f) {
    taille = f.size();
    EXPECT_EQ(f.LabelMemo()->text().toStdString(), "Message :");
    EXPECT_EQ(f.focusWidget(), f.MemoTexte());
    f.MemoTexte()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f.MemoTexte(), " demain");
    QTest::keyClick(f.MemoTexte(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(f.MemoTexte(), "8h");
    essai::EnregistrerCapture(f, "fiche_memo");
    f.resize(640, 220);
    // Enter alone validates.
    QTest::keyClick(f.MemoTexte(), Qt::Key_Return);
  });
  std::string texte = "Réunion";
  EXPECT_TRUE(SaisirMemo("Message aux utilisateurs", "Message :", 40, true, texte, 0, 30));
  EXPECT_EQ(taille, QSize(539, 155));
  EXPECT_EQ(texte, "Réunion demain\n8h");
  // The second call opens at that size; typing stops at the limit.
  Pendant([&](TFicheMemo& f) {
    taille = f.size();
    f.MemoTexte()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f.MemoTexte(), "abcdefgh");
    f.BtnValider()->ExecuterClic();
  });
  texte = "xy";
  EXPECT_TRUE(SaisirMemo("Titre", "Texte :", 0, true, texte, 5, 0));
  EXPECT_EQ(taille, QSize(640, 220));
  EXPECT_EQ(texte, "xyabc");
}

TEST_F(FicheMemo, LectureSeuleEtAnnulation) {
  bool validerActif = true, annulerFocus = false;
  std::string montre;
  Pendant([&](TFicheMemo& f) {
    validerActif = f.BtnValider()->isEnabled();
    annulerFocus = f.focusWidget() == f.BtnAnnule();
    montre = f.MemoTexte()->toPlainText().toStdString();
    QTest::keyClick(f.MemoTexte(), Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    f.BtnAnnule()->ExecuterClic();
  });
  std::string texte = "Lecture seule";
  EXPECT_FALSE(SaisirMemo("Consultation", "Texte :", 0, false, texte, 0, 0));
  EXPECT_FALSE(validerActif);
  EXPECT_TRUE(annulerFocus);
  EXPECT_EQ(montre, "Lecture seule");
  EXPECT_EQ(texte, "Lecture seule");
  // Cancelled: the text stays.
  Pendant([](TFicheMemo& f) {
    QTest::keyClicks(f.MemoTexte(), "zz");
    f.close();
  });
  EXPECT_FALSE(SaisirMemo("Titre", "Texte :", 0, true, texte, 0, 0));
  EXPECT_EQ(texte, "Lecture seule");
}

}  // namespace
}  // namespace korvo
