// The skinned memo: the external bar follows the lines (ten shown five at a time, then five), the context menu's
// states on a read-only memo with a selection, the keyboard menu at the centre, the wheel one line a step, and the
// screenshot of the memo with its menu.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <map>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

namespace korvo {
namespace {

class MemoSkinne : public essai::TEssaiQt {
 protected:
  MemoSkinne() {
    fenetre.resize(300, 200);
    memo = new TKvSkinMemo(&fenetre);
    barre = new TKvbsSkinScrollBar(Qt::Vertical, &fenetre);
    memo->setFont(QFont(QStringLiteral("Arial"), 9));
    const int h = QFontMetrics(memo->font()).height();
    memo->setGeometry(10, 10, 200, 5 * h + 2);
    barre->setGeometry(212, 10, 16, 5 * h + 2);
    memo->SetVScrollBar(barre);
    fenetre.show();
  }
  static QString Lignes(int ANombre) {
    QStringList l;
    for (int i = 1; i <= ANombre; ++i) l << QStringLiteral("Ligne %1").arg(i);
    return l.join('\n');
  }
  QWidget fenetre;
  TKvSkinMemo* memo = nullptr;
  TKvbsSkinScrollBar* barre = nullptr;
};

TEST_F(MemoSkinne, BarreSelonLesLignes) {
  memo->setPlainText(Lignes(10));
  EXPECT_TRUE(barre->isVisible());
  EXPECT_EQ(barre->maximum(), 10);
  EXPECT_EQ(barre->pageStep(), 6);
  // The bar moves the memo, the wheel one line a step.
  barre->SetRange(0, 10, 6, 3);
  EXPECT_EQ(memo->verticalScrollBar()->value(), 3);
  QWheelEvent roue(QPointF(20, 20), memo->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(memo->viewport(), &roue);
  EXPECT_EQ(memo->verticalScrollBar()->value(), 4);
  EXPECT_EQ(barre->value(), 4);
  memo->setPlainText(Lignes(5));
  EXPECT_FALSE(barre->isVisible());
  EXPECT_EQ(barre->maximum(), 0);
}

TEST_F(MemoSkinne, MenuLectureSeuleAvecSelection) {
  memo->setPlainText(Lignes(3));
  memo->setReadOnly(true);
  QTextCursor c = memo->textCursor();
  c.setPosition(0);
  c.setPosition(5, QTextCursor::KeepAnchor);
  memo->setTextCursor(c);
  TKvSkinPopupMenu* menu = memo->CreerMenuContextuel();
  std::map<std::string, bool> etats;
  QStringList textes;
  for (QAction* a : menu->actions()) {
    textes << (a->isSeparator() ? QStringLiteral("-") : a->text());
    etats[a->text().toStdString()] = a->isEnabled();
  }
  EXPECT_EQ(textes.join(','), QStringLiteral("Annuler,-,Couper,Copier,Coller,Supprimer,-,Sélectionner tout"));
  EXPECT_TRUE(etats["Copier"]);
  EXPECT_FALSE(etats["Couper"]);
  EXPECT_FALSE(etats["Coller"]);
  EXPECT_FALSE(etats["Supprimer"]);
  EXPECT_TRUE(etats["Sélectionner tout"]);
}

TEST_F(MemoSkinne, MenuAuClavierAuCentreEtCapture) {
  memo->setPlainText(Lignes(8));
  memo->selectAll();
  int popups = 0;
  memo->OnPopup = [&](QWidget* AMenu) {
    ++popups;
    QTimer::singleShot(0, AMenu, [this, AMenu] {
      QImage image = fenetre.grab().toImage();
      QImage menu = AMenu->grab().toImage();
      QImage tout(image.width() + menu.width(), std::max(image.height(), menu.height()), QImage::Format_RGB32);
      tout.fill(Qt::white);
      QPainter p(&tout);
      p.drawImage(0, 0, image);
      p.drawImage(image.width(), 0, menu);
      p.end();
      essai::EnregistrerCapture(tout, "memo_menu");
      AMenu->close();
    });
  };
  // Shift+F10: a keyboard context request.
  QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
  QApplication::sendEvent(memo, &clavier);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(memo->PointDernierMenu(), memo->mapToGlobal(memo->rect().center()));
}

}  // namespace
}  // namespace korvo
