#include "ServeurGraphique/Ecrans/KvLabel.h"

#include <QtGui/QPainter>

namespace korvo {

int TKvMarges::Get(int ANumero) const {
  switch (ANumero) {
    case 0:
      return FValeurs.Top;
    case 1:
      return FValeurs.Left;
    case 2:
      return FValeurs.Bottom;
    default:
      return FValeurs.Right;
  }
}

void TKvMarges::Set(int ANumero, int AValeur) {
  int* champs[4] = {&FValeurs.Top, &FValeurs.Left, &FValeurs.Bottom, &FValeurs.Right};
  int& champ = *champs[ANumero & 3];
  if (champ == AValeur) return;
  champ = AValeur;
  if (FOwner) FOwner->update();
}

TKvCustomLabel::TKvCustomLabel(QWidget* AOwner) : QLabel(AOwner), FMarges(this) {}

QRect TKvCustomLabel::RectangleTexte() const {
  const QRect r = contentsRect();
  const TRectangleEntier dedans =
      RectangleDansMarges({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, FMarges.Valeurs(), width(), height());
  if (dedans.EstVide()) return {};
  return QRect(QPoint(dedans.Gauche, dedans.Haut), QPoint(dedans.Droite - 1, dedans.Bas - 1));
}

void TKvCustomLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (autoFillBackground()) p.fillRect(rect(), palette().color(backgroundRole()));
  const QRect r = RectangleTexte();
  if (r.isEmpty()) return;
  p.setClipRect(r);
  p.setPen(palette().color(foregroundRole()));
  p.setFont(font());
  int drapeaux = static_cast<int>(alignment());
  if (wordWrap()) drapeaux |= Qt::TextWordWrap;
  p.drawText(r, drapeaux, text());
}

}  // namespace korvo
