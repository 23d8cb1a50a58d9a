#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace korvo {

namespace {

// The handlers of one action, kept as a child object of it (freed with it).
class TEvenementsItem : public QObject {
 public:
  explicit TEvenementsItem(QAction* AItem) : QObject(AItem) {}
  TEvenementDessinItem Dessin;
  TEvenementMesureItem Mesure;
};

TEvenementsItem* EvenementsDe(const QAction* AItem) {
  if (AItem == nullptr) return nullptr;
  for (QObject* enfant : AItem->children())
    if (auto* evenements = dynamic_cast<TEvenementsItem*>(enfant)) return evenements;
  return nullptr;
}

// A frame on (l, t, r, b), right and bottom excluded, as the platform draws it.
void Cadre(QPainter& p, int l, int t, int r, int b) {
  if (r - l < 1 || b - t < 1) return;
  p.drawRect(l, t, r - l - 1, b - t - 1);
}

}  // namespace

void TMenuUtilitaires::Menu_SetItemEvent(QAction* AMenuItem, const TEvenementDessinItem& ADrawItemEvent,
                                         const TEvenementMesureItem& AMeasureItemEvent) {
  if (AMenuItem == nullptr) return;
  TEvenementsItem* evenements = EvenementsDe(AMenuItem);
  if (evenements == nullptr) evenements = new TEvenementsItem(AMenuItem);
  evenements->Dessin = ADrawItemEvent;
  evenements->Mesure = AMeasureItemEvent;
  if (QMenu* sousMenu = AMenuItem->menu())
    for (QAction* action : sousMenu->actions()) Menu_SetItemEvent(action, ADrawItemEvent, AMeasureItemEvent);
}

const TEvenementDessinItem* TMenuUtilitaires::DrawItemEvent(const QAction* AMenuItem) {
  const TEvenementsItem* evenements = EvenementsDe(AMenuItem);
  return evenements && evenements->Dessin ? &evenements->Dessin : nullptr;
}

const TEvenementMesureItem* TMenuUtilitaires::MeasureItemEvent(const QAction* AMenuItem) {
  const TEvenementsItem* evenements = EvenementsDe(AMenuItem);
  return evenements && evenements->Mesure ? &evenements->Mesure : nullptr;
}

void TMenuUtilitaires::Menu_DrawWindowBorder(QPainter& ACanvas, const QRect& AWindow, const QColor& ABorderColor,
                                             const QColor& AFormColor) {
  const int l = AWindow.left(), t = AWindow.top(), r = AWindow.left() + AWindow.width(),
            b = AWindow.top() + AWindow.height();
  ACanvas.save();
  ACanvas.setBrush(Qt::NoBrush);
  ACanvas.setPen(QPen(ABorderColor, 1));
  Cadre(ACanvas, l, t + 1, r - 1, b - 1);
  ACanvas.setPen(QPen(AFormColor, 1));
  Cadre(ACanvas, l + 1, t + 2, r - 2, b - 2);
  // The platform's lines leave out their end point.
  ACanvas.drawLine(l, b - 1, r - 2, b - 1);
  ACanvas.drawLine(r - 1, b - 1, r - 1, t + 1);
  ACanvas.drawLine(r - 1, t, r - 1, t);
  ACanvas.drawLine(r, t, l + 1, t);
  ACanvas.restore();
}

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
