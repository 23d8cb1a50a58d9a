#include "planning/impressionqt/CanvasImp.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>

namespace korvo {

QRect RectQt(const TRectImp& ARect) {
  return QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
}

void TCanvasImp::SetPolice(const TPoliceImp& APolice) {
  Police = APolice.Police;
  CouleurPolice = APolice.Couleur;
  PixelsPerInchPolice = APolice.PixelsPerInch;
  OrientationPolice = APolice.Orientation;
}

int32_t TCanvasImp::HauteurPolice() const {
  if (Police.pixelSize() > 0) return -Police.pixelSize();
  return -static_cast<int32_t>(std::lround(Police.pointSizeF() * PixelsPerInchPolice / 72.0));
}

void TCanvasImp::SetHauteurPolice(int32_t AHauteur) { Police.setPixelSize(std::max(std::abs(AHauteur), 1)); }

QSize TCanvasImp::TailleTexte(const QString& ATexte) {
  if (Peintre() == nullptr) return {};
  const QFontMetrics m(Police);
  return QSize(m.horizontalAdvance(ATexte), m.height());
}

void TCanvasImp::EcrireA(int32_t AX, int32_t AY, const QString& ATexte, const TRectImp* AClip) {
  QPainter* p = Peintre();
  if (p == nullptr) return;
  p->save();
  if (AClip != nullptr) p->setClipRect(RectQt(*AClip), Qt::IntersectClip);
  p->translate(AX, AY);
  if (OrientationPolice != 0) p->rotate(-OrientationPolice / 10.0);
  const QFontMetrics m(Police);
  if (!BrosseVide) p->fillRect(QRect(0, 0, m.horizontalAdvance(ATexte), m.height()), CouleurQt(CouleurBrosse));
  p->setFont(Police);
  p->setPen(CouleurQt(CouleurPolice));
  p->drawText(QPoint(0, m.ascent()), ATexte);
  p->restore();
}

void TCanvasImp::PreparerCrayon() {
  QPen crayon(CouleurQt(CouleurCrayon));
  crayon.setStyle(StyleCrayon);
  crayon.setWidth(std::max(LargeurCrayon, 1));
  crayon.setCapStyle(Qt::FlatCap);
  Peintre()->setPen(crayon);
}

void TCanvasImp::Polyligne(const std::vector<QPoint>& APoints) {
  if (Peintre() == nullptr || APoints.size() < 2) return;
  Peintre()->save();
  PreparerCrayon();
  Peintre()->drawPolyline(APoints.data(), static_cast<int>(APoints.size()));
  Peintre()->restore();
}

void TCanvasImp::Ellipse(const TRectImp& ARect) {
  if (Peintre() == nullptr) return;
  Peintre()->save();
  PreparerCrayon();
  Peintre()->setBrush(BrosseVide ? QBrush(Qt::NoBrush) : QBrush(CouleurQt(CouleurBrosse)));
  Peintre()->drawEllipse(RectQt(ARect));
  Peintre()->restore();
}

void TCanvasImp::Polygone(const std::vector<QPoint>& APoints) {
  if (Peintre() == nullptr || APoints.empty()) return;
  Peintre()->save();
  PreparerCrayon();
  Peintre()->setBrush(BrosseVide ? QBrush(Qt::NoBrush) : QBrush(CouleurQt(CouleurBrosse)));
  Peintre()->drawPolygon(APoints.data(), static_cast<int>(APoints.size()));
  Peintre()->restore();
}

void TCanvasImp::Etirer(const TRectImp& ARect, const QImage& AImage) {
  if (Peintre() != nullptr) Peintre()->drawImage(RectQt(ARect), AImage);
}

}  // namespace korvo
