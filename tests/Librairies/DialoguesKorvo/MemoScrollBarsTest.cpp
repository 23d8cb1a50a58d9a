// The memo with scroll bars: the key rules as a table, then on the widget: one line without returns, Enter on the
// last lines allowed, the per-line limit on Delete, Backspace and typing, pastes (refused with the selection still
// removed, in the middle of the text, forbidden by Ctrl+V and by the menu), both bars and their layout, bars always
// shown, and the screenshot of the memo with both bars.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinMemoScrollBars.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

TEST(ReglesMemo, ActionsDesTouches) {
  using enum TActionToucheMemo;
  using enum TToucheMemo;
  const struct {
    TLimitesMemo limites;
    TPositionMemo position;
    TToucheMemo touche;
    char32_t caractere;
    TActionToucheMemo attendue;
  } cas[] = {
      {{3, 0}, {1, 2, 4, 0, 0, 3}, Retour, 0, LigneSuivante},
      {{3, 0}, {2, 2, 4, 0, 0, 3}, Retour, 0, FinDeLigneAvecMessage},
      {{3, 0}, {1, 2, 4, 0, 0, 2}, Retour, 0, Accepter},
      {{0, 10}, {0, 6, 6, 0, 6, 2}, Suppression, 0, RefuserAvecMessage},
      {{0, 10}, {0, 6, 6, 0, 4, 2}, Suppression, 0, Accepter},
      {{0, 10}, {0, 3, 6, 0, 6, 2}, Suppression, 0, Accepter},
      {{2, 10}, {1, 6, 6, 6, 6, 3}, Suppression, 0, Accepter},  // on the last allowed line
      {{0, 10}, {1, 0, 6, 6, 0, 2}, RetourArriere, 0, Refuser},
      {{0, 10}, {1, 0, 4, 6, 0, 2}, RetourArriere, 0, Accepter},
      {{0, 10}, {0, 0, 6, 0, 6, 2}, RetourArriere, 0, Accepter},
      {{0, 10}, {0, 10, 10, 0, 0, 1}, Caractere, U'a', Refuser},
      {{0, 10}, {0, 9, 9, 0, 0, 1}, Caractere, U'a', Accepter},
      {{0, 10}, {0, 10, 10, 0, 0, 1}, Caractere, U'\t', Accepter},
      {{0, 0}, {0, 10, 10, 0, 0, 1}, Caractere, U'a', Accepter},
  };
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(ActionToucheMemo(cas[i].limites, cas[i].position, cas[i].touche, cas[i].caractere), cas[i].attendue) << i;
  EXPECT_TRUE(CollageRefuse({0, 10}, 8, 3));
  EXPECT_FALSE(CollageRefuse({0, 10}, 8, 2));
  EXPECT_FALSE(CollageRefuse({0, 0}, 8, 300));
  EXPECT_EQ(MessageMaxLignes(3), "3 lignes maximum.");
  EXPECT_EQ(MessageMaxCaracteres(10), "10 caractères maximum par ligne.");
}

class MemoScrollBars : public essai::TEssaiQt {
 protected:
  MemoScrollBars() {
    fenetre.resize(360, 240);
    memo = new TKvSkinMemoScrollBars(&fenetre);
    memo->setGeometry(10, 10, 300, 150);
    fenetre.show();
    QGuiApplication::clipboard()->clear();
  }
  TMemoArrondi& M() { return *memo->Memo(); }
  void Caret(int ALigne, int AColonne) {
    QTextCursor c = M().textCursor();
    c.setPosition(M().document()->findBlockByNumber(ALigne).position() + AColonne);
    M().setTextCursor(c);
  }
  std::pair<int, int> PositionCaret() {
    const QTextCursor c = M().textCursor();
    return {c.blockNumber(), c.positionInBlock()};
  }
  std::vector<std::string>& Messages() { return pile.Messages->Messages; }

  tests::TPileMessagesEssai pile;
  QWidget fenetre;
  TKvSkinMemoScrollBars* memo = nullptr;
};

TEST_F(MemoScrollBars, UneLigneSansRetours) {
  memo->SetNombreMaxLignes(1);
  memo->SetWantReturns(false);
  memo->SetTexte("abc");
  Caret(0, 3);
  QTest::keyClick(&M(), Qt::Key_Return);
  EXPECT_EQ(memo->GetTexte(), "abc");
  QGuiApplication::clipboard()->setText(QStringLiteral("un\ndeux\r\ntrois"));
  QTest::keyClick(&M(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->GetTexte(), "abcun");
  memo->SetTexte("x\ny\nz");
  EXPECT_EQ(memo->GetTexte(), "x");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MemoScrollBars, RetourSurLesDernieresLignes) {
  memo->SetNombreMaxLignes(3);
  memo->SetTexte("l1\nligne2\nligne3");
  Caret(1, 2);
  QTest::keyClick(&M(), Qt::Key_Return);
  EXPECT_EQ(memo->GetTexte(), "l1\nligne2\nligne3");
  EXPECT_EQ(PositionCaret(), std::make_pair(2, 0));
  EXPECT_TRUE(Messages().empty());
  Caret(2, 1);
  QTest::keyClick(&M(), Qt::Key_Enter);
  EXPECT_EQ(memo->GetTexte(), "l1\nligne2\nligne3");
  EXPECT_EQ(PositionCaret(), std::make_pair(2, 6));
  EXPECT_EQ(Messages(), std::vector<std::string>{"3 lignes maximum."});
  // Below the limit Enter opens a line; a line break ending a pasted text at the limit is taken back.
  memo->SetTexte("a\nb");
  Caret(1, 1);
  QTest::keyClick(&M(), Qt::Key_Return);
  EXPECT_EQ(memo->GetTexte(), "a\nb\n");
  memo->SetNombreMaxLignes(2);
  memo->Clear();
  M().CollerTexte(QStringLiteral("x\ny\n"));
  EXPECT_EQ(memo->GetTexte(), "x\ny");
  EXPECT_EQ(M().NombreLignes(), 2);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(MemoScrollBars, CaracteresParLigne) {
  memo->SetNombreMaxCaracteresParLigne(10);
  memo->SetWantTabs(true);
  memo->SetTexte("abcdef\nghijkl");
  Caret(0, 6);
  QTest::keyClick(&M(), Qt::Key_Delete);
  EXPECT_EQ(memo->GetTexte(), "abcdef\nghijkl");
  EXPECT_EQ(Messages(), std::vector<std::string>{"10 caractères maximum par ligne."});
  Caret(1, 0);
  QTest::keyClick(&M(), Qt::Key_Backspace);
  EXPECT_EQ(memo->GetTexte(), "abcdef\nghijkl");
  EXPECT_EQ(Messages().size(), 1u);
  memo->SetTexte("0123456789");
  Caret(0, 10);
  QTest::keyClick(&M(), Qt::Key_A);
  EXPECT_EQ(memo->GetTexte(), "0123456789");
  QTest::keyClick(&M(), Qt::Key_Tab);
  EXPECT_EQ(memo->GetTexte(), "0123456789\t");
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(MemoScrollBars, CollerTropLongRetireQuandMemeLaSelection) {
  memo->SetNombreMaxCaracteresParLigne(10);
  memo->SetTexte("abcdefgh");
  QTextCursor c = M().textCursor();
  c.setPosition(2);
  c.setPosition(4, QTextCursor::KeepAnchor);
  M().setTextCursor(c);
  QGuiApplication::clipboard()->setText(QStringLiteral("123"));
  QTest::keyClick(&M(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->GetTexte(), "abefgh");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");
}

TEST_F(MemoScrollBars, CollerAvantLeDernierCaractere) {
  memo->SetName(QStringLiteral("RequeteSQL"));
  EXPECT_EQ(memo->objectName(), QStringLiteral("RequeteSQL"));
  EXPECT_EQ(memo->Name(), QStringLiteral("RequeteSQL"));
  QWidget* emetteur = nullptr;
  int changements = 0;
  memo->OnChange = [&](QWidget* ASender) { emetteur = ASender, ++changements; };
  memo->SetTexte("abcdef");
  EXPECT_EQ(emetteur, memo);
  EXPECT_GT(changements, 0);
  Caret(0, 5);
  QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
  M().Coller();
  EXPECT_EQ(memo->GetTexte(), "abcdeXYf");
  EXPECT_EQ(M().textCursor().position(), 7);
}

TEST_F(MemoScrollBars, CollageInterdit) {
  memo->SetInterdireEvenementColler(true);
  memo->SetTexte("abc");
  Caret(0, 1);
  QGuiApplication::clipboard()->setText(QStringLiteral("Z"));
  QTest::keyClick(&M(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->GetTexte(), "abc");
  TKvSkinPopupMenu* menu = M().CreerMenuContextuel();
  QStringList textes;
  QAction* coller = nullptr;
  for (QAction* a : menu->actions()) {
    textes << (a->isSeparator() ? QStringLiteral("-") : a->text());
    if (a->text() == QStringLiteral("Coller")) coller = a;
  }
  EXPECT_EQ(textes.join(','), QStringLiteral("Annuler,-,Couper,Copier,Coller,Supprimer,-,Sélectionner tout"));
  ASSERT_NE(coller, nullptr);
  ASSERT_TRUE(coller->isEnabled());
  coller->trigger();
  EXPECT_EQ(memo->GetTexte(), "abc");
  memo->SetInterdireEvenementColler(false);
  coller->trigger();
  EXPECT_EQ(memo->GetTexte(), "aZbc");
}

TEST_F(MemoScrollBars, DeuxBarresEtDisposition) {
  memo->SetWordWrap(false);
  memo->SetScrollBars(TScrollStyle::ssBoth);
  QStringList lignes;
  for (int i = 1; i <= 30; ++i)
    lignes << QStringLiteral("SELECT Nom, Prenom, Classe FROM Eleves WHERE Numero = %1 ORDER BY Nom").arg(i);
  memo->SetTexte(lignes.join('\n').toStdString());
  QApplication::processEvents();
  ASSERT_FALSE(memo->VScroll()->isHidden());
  ASSERT_FALSE(memo->HScroll()->isHidden());
  const int lv = memo->VScroll()->width();
  const int hh = memo->HScroll()->height();
  EXPECT_EQ(memo->HScroll()->geometry(), QRect(1, 150 - hh - 1, 300 - 2 - lv, hh));
  EXPECT_EQ(memo->VScroll()->geometry(), QRect(300 - lv - 1, 1, lv, 150 - 2 - hh));
  EXPECT_EQ(M().geometry(), QRect(1, 1, 300 - 2 - lv, 150 - 2 - hh));
  EXPECT_EQ(memo->VScroll()->maximum(), 30);
  // The bar scrolls the memo.
  memo->VScroll()->SetRange(0, 30, memo->VScroll()->pageStep(), 7);
  EXPECT_EQ(M().verticalScrollBar()->value(), 7);
  EXPECT_FALSE(essai::EnregistrerCapture(fenetre, "memo_barres").empty());
  // Few lines: both bars go and the memo takes the room back.
  memo->SetTexte("court");
  EXPECT_TRUE(memo->VScroll()->isHidden());
  EXPECT_TRUE(memo->HScroll()->isHidden());
  EXPECT_EQ(M().geometry(), QRect(1, 1, 298, 148));
}

TEST_F(MemoScrollBars, BarresToujoursVisibles) {
  memo->SetScrollBars(TScrollStyle::ssVertical);
  memo->SetScrollBarsTjsVisible(true);
  memo->SetTexte("une ligne");
  EXPECT_FALSE(memo->VScroll()->isHidden());
  EXPECT_FALSE(memo->VScroll()->isEnabled());
  EXPECT_TRUE(memo->HScroll()->isHidden());
  memo->SetScrollBarsTjsVisible(false);
  EXPECT_TRUE(memo->VScroll()->isHidden());
  EXPECT_TRUE(memo->VScroll()->isEnabled());
}

}  // namespace
}  // namespace korvo
