#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace korvo {

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, const QColor& AColor) {
  ACanvas.fillRect(ARect, AColor);
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, const QColor& AColor) {
  const QPen ancien = ACanvas.pen();
  const QBrush pinceau = ACanvas.brush();
  ACanvas.setPen(QPen(AColor, 1));
  ACanvas.setBrush(Qt::NoBrush);
  ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
  ACanvas.setPen(ancien);
  ACanvas.setBrush(pinceau);
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, const QColor& ALineColor, int ABarWidth,
                                         bool AL2R) {
  // ARect's right and bottom as exclusive limits, as the drawing positions are counted.
  const int droite = ARect.left() + ARect.width();
  const int y = (ARect.top() + ARect.top() + ARect.height()) / 2;
  const int debut = AL2R ? ARect.left() + ABarWidth + 4 : ARect.left() + 2;
  const int fin = AL2R ? droite - 2 : droite - ABarWidth - 4;
  if (fin <= debut) return;
  const QPen ancien = ACanvas.pen();
  ACanvas.setPen(QPen(ALineColor, 1));
  ACanvas.drawLine(debut, y, fin - 1, y);  // the end point excluded
  ACanvas.setPen(ancien);
}

void TMenuUtilitaires::Menu_GetSystemFont(QFont& AFont) { AFont = QApplication::font("QMenu"); }

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const QMenu* AMenu) {
  if (AMenu == nullptr) return 0;
  const QList<QAction*> actions = AMenu->actions();
  for (int i = 0; i < actions.size(); ++i)
    if (actions[i]->isVisible()) return i;
  return 0;
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const QMenu* AMenu) {
  if (AMenu == nullptr) return 0;
  const QList<QAction*> actions = AMenu->actions();
  for (int i = static_cast<int>(actions.size()) - 1; i >= 0; --i)
    if (actions[i]->isVisible()) return i;
  return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const QMenu* AMenu, const QAction* AItem) {
  if (AMenu == nullptr || AItem == nullptr || !AItem->isVisible()) return false;
  const QList<QAction*> actions = AMenu->actions();
  const qsizetype position = actions.indexOf(const_cast<QAction*>(AItem));
  if (position < 0) return false;
  for (qsizetype i = position + 1; i < actions.size(); ++i)
    if (actions[i]->isVisible()) return false;
  return true;
}

}  // namespace korvo
