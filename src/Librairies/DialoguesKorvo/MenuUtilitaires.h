// TMenuUtilitaires: the drawing pieces of the owner-drawn menus (background, frame, separator, window border), the
// menu font, the items' measure and draw handlers, and the visible items of a QMenu. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>

class QAction;
class QMenu;
class QPainter;

namespace korvo {

// The owner-drawn item's handlers: AMenu is the menu showing the item; ARect is the item's rectangle in it.
using TEvenementDessinItem =
    std::function<void(QMenu* AMenu, QAction* AItem, QPainter& ACanvas, const QRect& ARect, bool ASelected)>;
using TEvenementMesureItem = std::function<void(QMenu* AMenu, QAction* AItem, int& ALargeur, int& AHauteur)>;

class TMenuUtilitaires {
 public:
  // Gives the item both handlers (kept by the action), then every action of its sub-menu, recursively.
  static void Menu_SetItemEvent(QAction* AMenuItem, const TEvenementDessinItem& ADrawItemEvent,
                                const TEvenementMesureItem& AMeasureItemEvent);
  // The item's handlers; nil when it has none.
  static const TEvenementDessinItem* DrawItemEvent(const QAction* AMenuItem);
  static const TEvenementMesureItem* MeasureItemEvent(const QAction* AMenuItem);
  static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, const QColor& AColor);
  // A one-pixel frame just inside the rectangle.
  static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, const QColor& AColor);
  // A separator across the middle row of the rectangle, clear of the image bar (on the left when AL2R).
  static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, const QColor& ALineColor, int ABarWidth,
                                bool AL2R);
  // The menu window's border, drawn by the menu in its own paint over its rectangle AWindow (L, T, R, B exclusive):
  // a frame in ABorderColor on (L, T + 1, R - 1, B - 1), a frame in AFormColor one pixel inside it, then lines in
  // AFormColor from (L, B - 1) to (R - 1, B - 1), to (R - 1, T), to (R, T), to (L, T).
  static void Menu_DrawWindowBorder(QPainter& ACanvas, const QRect& AWindow, const QColor& ABorderColor,
                                    const QColor& AFormColor);
  // Qt's menu font ("QMenu") given to AFont.
  static void Menu_GetSystemFont(QFont& AFont);
  // Position of the first / last visible action of the menu; 0 when there is none or no menu.
  static int GetFirstVisibleMenuIndex(const QMenu* AMenu);
  static int GetLastVisibleMenuIndex(const QMenu* AMenu);
  // False when AItem is hidden or not in AMenu; True when no visible action follows it.
  static bool IsLastMenuVisible(const QMenu* AMenu, const QAction* AItem);
};

}  // namespace korvo
