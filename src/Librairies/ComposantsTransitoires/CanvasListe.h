// TCanvasListe: what grid cells draw with: a font, a brush, a pen, texts, filled rectangles, lines and images over a
// QPainter. Cell drawing goes through it only, so that a recording canvas (the export's) sees exactly what the
// cells draw. Without a painter every operation does nothing and measures answer 0. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QPainter;

namespace korvo {

// The colour of a TColor, system colours resolved.
QColor CouleurQt(TColor ACouleur);

class TCanvasListe {
 public:
  explicit TCanvasListe(QPainter* APeintre = nullptr) : FPeintre(APeintre) {}
  virtual ~TCanvasListe() = default;
  TCanvasListe(const TCanvasListe&) = delete;
  TCanvasListe& operator=(const TCanvasListe&) = delete;

  QPainter* Peintre() const { return FPeintre; }
  void SetPeintre(QPainter* APeintre) { FPeintre = APeintre; }

  QFont Police;
  TColor CouleurPolice = 0;
  TColor CouleurBrosse = 0x00FFFFFF;
  // No fill (a clear brush).
  bool BrosseVide = false;
  TColor CouleurCrayon = 0;
  int LargeurCrayon = 1;

  // With the brush.
  virtual void FillRect(const QRect& ARect);
  // With the pen, both ends included.
  virtual void Ligne(int AX1, int AY1, int AX2, int AY2);
  // The text's top-left at (AX, AY), over the brush unless it is clear.
  virtual void TextOut(int AX, int AY, const QString& ATexte);
  // The same clipped to ARect.
  virtual void TextRect(const QRect& ARect, int AX, int AY, const QString& ATexte);
  // In ARect with Qt's alignment and text flags, transparent.
  virtual void TextRect(const QRect& ARect, const QString& ATexte, int AFormat);
  // The grid's transparent text (DessinerTexteTransparent).
  virtual void TexteTransparent(const QRect& ARect, const QString& ATexte, int AFormat);
  virtual void Draw(int AX, int AY, const QImage& AImage);
  virtual void Draw(int AX, int AY, const QImage& AImage, double AOpacite);
  // The rectangle the text takes in a rectangle of ARect's width with those flags (0 size without painter).
  virtual QRect MesurerTexte(const QRect& ARect, const QString& ATexte, int AFormat);
  int LargeurTexte(const QString& ATexte);
  int HauteurTexte(const QString& ATexte);

 protected:
  // Font and colour set on the painter for a text.
  void PreparerTexte();

 private:
  QPainter* FPeintre = nullptr;
};

}  // namespace korvo
