// TMenuUtilitaires: the drawing pieces of the owner-drawn menus (background, frame, separator), the menu font, and the
// visible items of a QMenu. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>

class QAction;
class QMenu;
class QPainter;

namespace korvo {

class TMenuUtilitaires {
 public:
  static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, const QColor& AColor);
  // A one-pixel frame just inside the rectangle.
  static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, const QColor& AColor);
  // A separator across the middle row of the rectangle, clear of the image bar (on the left when AL2R).
  static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, const QColor& ALineColor, int ABarWidth,
                                bool AL2R);
  // Qt's menu font ("QMenu") given to AFont.
  static void Menu_GetSystemFont(QFont& AFont);
  // Position of the first / last visible action of the menu; 0 when there is none or no menu.
  static int GetFirstVisibleMenuIndex(const QMenu* AMenu);
  static int GetLastVisibleMenuIndex(const QMenu* AMenu);
  // False when AItem is hidden or not in AMenu; True when no visible action follows it.
  static bool IsLastMenuVisible(const QMenu* AMenu, const QAction* AItem);
};

}  // namespace korvo
