#include "Librairies/ComposantsTransitoires/CanvasListe.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cstdlib>

#include "Librairies/DialoguesKorvo/ConversionGraphique.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"

namespace korvo {

QColor CouleurQt(TColor ACouleur) {
  const TTripleCouleur t = TMethodesConversionGraphique::ColorToTriple(ACouleur);
  return QColor(t.Rouge, t.Vert, t.Bleu);
}

void TCanvasListe::PreparerTexte() {
  FPeintre->setFont(Police);
  FPeintre->setPen(CouleurQt(CouleurPolice));
}

void TCanvasListe::FillRect(const QRect& ARect) {
  if (!FPeintre || BrosseVide) return;
  FPeintre->fillRect(ARect, CouleurQt(CouleurBrosse));
}

void TCanvasListe::Ligne(int AX1, int AY1, int AX2, int AY2) {
  if (!FPeintre) return;
  if (LargeurCrayon <= 1) {
    FPeintre->setPen(CouleurQt(CouleurCrayon));
    FPeintre->drawLine(AX1, AY1, AX2, AY2);
    return;
  }
  // A wide pen as a band of whole pixels starting at the line.
  const QRect bande = AX1 == AX2 ? QRect(AX1, std::min(AY1, AY2), LargeurCrayon, std::abs(AY2 - AY1) + 1)
                                 : QRect(std::min(AX1, AX2), AY1, std::abs(AX2 - AX1) + 1, LargeurCrayon);
  FPeintre->fillRect(bande, CouleurQt(CouleurCrayon));
}

void TCanvasListe::TextOut(int AX, int AY, const QString& ATexte) {
  if (!FPeintre) return;
  const QFontMetrics m(Police);
  const QRect r(AX, AY, m.horizontalAdvance(ATexte), m.height());
  if (!BrosseVide) FPeintre->fillRect(r, CouleurQt(CouleurBrosse));
  PreparerTexte();
  FPeintre->drawText(QPoint(AX, AY + m.ascent()), ATexte);
}

void TCanvasListe::TextRect(const QRect& ARect, int AX, int AY, const QString& ATexte) {
  if (!FPeintre) return;
  FPeintre->save();
  FPeintre->setClipRect(ARect, Qt::IntersectClip);
  if (!BrosseVide) FPeintre->fillRect(ARect, CouleurQt(CouleurBrosse));
  PreparerTexte();
  FPeintre->drawText(QPoint(AX, AY + QFontMetrics(Police).ascent()), ATexte);
  FPeintre->restore();
}

void TCanvasListe::TextRect(const QRect& ARect, const QString& ATexte, int AFormat) {
  if (!FPeintre) return;
  PreparerTexte();
  FPeintre->drawText(ARect, AFormat, ATexte);
}

void TCanvasListe::TexteTransparent(const QRect& ARect, const QString& ATexte, int AFormat) {
  if (!FPeintre) return;
  PreparerTexte();
  DessinerTexteTransparent(*FPeintre, ARect, ATexte, AFormat);
}

void TCanvasListe::Draw(int AX, int AY, const QImage& AImage) {
  if (FPeintre) FPeintre->drawImage(QPoint(AX, AY), AImage);
}

void TCanvasListe::Draw(int AX, int AY, const QImage& AImage, double AOpacite) {
  if (!FPeintre) return;
  const double avant = FPeintre->opacity();
  FPeintre->setOpacity(AOpacite);
  FPeintre->drawImage(QPoint(AX, AY), AImage);
  FPeintre->setOpacity(avant);
}

QRect TCanvasListe::MesurerTexte(const QRect& ARect, const QString& ATexte, int AFormat) {
  if (!FPeintre) return QRect(ARect.topLeft(), QSize(0, 0));
  return QFontMetrics(Police).boundingRect(ARect, AFormat, ATexte);
}

int TCanvasListe::LargeurTexte(const QString& ATexte) {
  return FPeintre ? QFontMetrics(Police).horizontalAdvance(ATexte) : 0;
}

int TCanvasListe::HauteurTexte(const QString& ATexte) { return FPeintre ? QFontMetrics(Police).height() : 0; }

}  // namespace korvo
