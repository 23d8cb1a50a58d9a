// Visible items of a menu, the items' handlers set down the sub-menus, and the separator, frame, background and
// window border of the owner-drawn menus read back by pixels.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"

namespace korvo {
namespace {

using M = TMenuUtilitaires;

class MenuUtilitaires : public essai::TEssaiQt {};

TEST_F(MenuUtilitaires, ElementsVisibles) {
  QMenu menu;
  QAction* a = menu.addAction("Ouvrir");
  QAction* b = menu.addAction("Fermer");
  QAction* separateur = menu.addSeparator();
  QAction* c = menu.addAction("Quitter");
  c->setVisible(false);
  // b is followed by a visible separator: not the last; the separator is, before the hidden last item.
  EXPECT_FALSE(M::IsLastMenuVisible(&menu, b));
  EXPECT_TRUE(M::IsLastMenuVisible(&menu, separateur));
  EXPECT_FALSE(M::IsLastMenuVisible(&menu, c));
  separateur->setVisible(false);
  EXPECT_TRUE(M::IsLastMenuVisible(&menu, b));
  EXPECT_EQ(M::GetLastVisibleMenuIndex(&menu), 1);
  EXPECT_EQ(M::GetFirstVisibleMenuIndex(&menu), 0);
  b->setVisible(false);
  EXPECT_EQ(M::GetFirstVisibleMenuIndex(&menu), 0);  // only the first is visible
  EXPECT_EQ(M::GetLastVisibleMenuIndex(&menu), 0);
  a->setVisible(false);
  EXPECT_EQ(M::GetFirstVisibleMenuIndex(&menu), 0);  // none visible
  EXPECT_EQ(M::GetLastVisibleMenuIndex(&menu), 0);
  EXPECT_EQ(M::GetFirstVisibleMenuIndex(nullptr), 0);
  a->setVisible(true);
  b->setVisible(true);
  EXPECT_EQ(M::GetFirstVisibleMenuIndex(&menu), 0);
  a->setVisible(false);
  EXPECT_EQ(M::GetFirstVisibleMenuIndex(&menu), 1);
  QMenu autre;
  EXPECT_FALSE(M::IsLastMenuVisible(&autre, b));
  EXPECT_FALSE(M::IsLastMenuVisible(&menu, nullptr));
}

TEST_F(MenuUtilitaires, DessinDesElements) {
  QImage image(60, 20, QImage::Format_RGB32);
  QPainter p(&image);
  M::Menu_DrawBackGround(p, image.rect(), Qt::white);
  M::Menu_DrawBorder(p, image.rect(), Qt::blue);
  M::Menu_DrawLineItem(p, QRect(0, 0, 60, 20), Qt::black, 20, true);
  p.end();
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(59, 19), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
  // Separator on row 10 from x = 24 to 57 (right - 2 excluded).
  EXPECT_EQ(image.pixel(23, 10), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(24, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(57, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(58, 10), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(30, 9), qRgb(255, 255, 255));
  QImage droite(60, 20, QImage::Format_RGB32);
  droite.fill(Qt::white);
  QPainter pd(&droite);
  M::Menu_DrawLineItem(pd, droite.rect(), Qt::black, 20, false);
  pd.end();
  EXPECT_EQ(droite.pixel(1, 10), qRgb(255, 255, 255));
  EXPECT_EQ(droite.pixel(2, 10), qRgb(0, 0, 0));
  EXPECT_EQ(droite.pixel(35, 10), qRgb(0, 0, 0));
  EXPECT_EQ(droite.pixel(36, 10), qRgb(255, 255, 255));
  QFont police;
  M::Menu_GetSystemFont(police);
  EXPECT_EQ(police, QApplication::font("QMenu"));
  essai::EnregistrerCapture(image.scaled(240, 80), "separateur_et_cadre");
}

TEST_F(MenuUtilitaires, GestionnairesDesElements) {
  QMenu menu;
  QAction* simple = menu.addAction(QStringLiteral("Simple"));
  QMenu* sousMenu = menu.addMenu(QStringLiteral("Plus"));
  QAction* dedans = sousMenu->addAction(QStringLiteral("Dedans"));
  QMenu* profond = sousMenu->addMenu(QStringLiteral("Encore"));
  QAction* auFond = profond->addAction(QStringLiteral("Au fond"));
  EXPECT_EQ(M::DrawItemEvent(simple), nullptr);
  EXPECT_EQ(M::MeasureItemEvent(simple), nullptr);
  int dessins = 0, mesures = 0;
  M::Menu_SetItemEvent(
      sousMenu->menuAction(), [&](QMenu*, QAction*, QPainter&, const QRect&, bool) { ++dessins; },
      [&](QMenu*, QAction*, int& l, int& h) {
        l = 7;
        h = 9;
        ++mesures;
      });
  EXPECT_EQ(M::DrawItemEvent(simple), nullptr);
  for (QAction* item : {sousMenu->menuAction(), dedans, profond->menuAction(), auFond}) {
    ASSERT_NE(M::DrawItemEvent(item), nullptr);
    ASSERT_NE(M::MeasureItemEvent(item), nullptr);
  }
  QImage image(4, 4, QImage::Format_RGB32);
  QPainter p(&image);
  (*M::DrawItemEvent(auFond))(profond, auFond, p, QRect(), false);
  int l = 0, h = 0;
  (*M::MeasureItemEvent(dedans))(sousMenu, dedans, l, h);
  EXPECT_EQ(dessins, 1);
  EXPECT_EQ(mesures, 1);
  EXPECT_EQ(l, 7);
  EXPECT_EQ(h, 9);
  M::Menu_SetItemEvent(nullptr, {}, {});  // nil item: nothing
}

TEST_F(MenuUtilitaires, BordureDeFenetre) {
  // A 10 x 8 window: B the border colour, F the form colour, '.' untouched.
  QImage image(10, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  M::Menu_DrawWindowBorder(p, QRect(0, 0, 10, 8), QColor(0, 0, 255), QColor(0, 160, 0));
  p.end();
  const char* attendu[] = {".FFFFFFFFF", "BBBBBBBBBF", "BFFFFFFFBF", "BF.....FBF",
                           "BF.....FBF", "BFFFFFFFBF", "BBBBBBBBBF", "FFFFFFFFFF"};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const char c = attendu[y][x];
      const QRgb couleur = c == 'B' ? qRgb(0, 0, 255) : (c == 'F' ? qRgb(0, 160, 0) : qRgb(255, 255, 255));
      EXPECT_EQ(image.pixel(x, y), couleur) << x << "," << y;
    }
  essai::EnregistrerCapture(image.scaled(200, 160), "bordure_fenetre");
}

}  // namespace
}  // namespace korvo
