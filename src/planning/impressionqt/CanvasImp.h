// TCanvasImp: the canvas the print engine draws on: the grid's canvas (font, brush, pen over a QPainter) with the
// pen's style, the resolution the font's point size stands for and its orientation (tenths of a degree, the text
// turned by a transform). Texts are measured through TailleTexte, so that a test can measure with a fixed rule.
// Rectangles exclude their right and bottom edges. Without a painter nothing is drawn and texts measure 0. Main
// thread only.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <cstdint>
#include <vector>

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"

class QImage;

namespace korvo {

using TRectImp = TRectControle;

// No colour.
inline constexpr TColor clNone = 0x1FFFFFFF;

QRect RectQt(const TRectImp& ARect);

// A canvas's font whole: Qt's font, its colour, resolution and orientation.
struct TPoliceImp {
  QFont Police;
  TColor Couleur = 0;
  int32_t PixelsPerInch = 96;
  int32_t Orientation = 0;
};

class TCanvasImp : public TCanvasListe {
 public:
  explicit TCanvasImp(QPainter* APeintre = nullptr) : TCanvasListe(APeintre) {}

  Qt::PenStyle StyleCrayon = Qt::SolidLine;
  // The resolution the font's point size is given for (its pixel height follows it).
  int32_t PixelsPerInchPolice = 96;
  // Tenths of a degree, counter-clockwise.
  int32_t OrientationPolice = 0;

  TPoliceImp GetPolice() const { return {Police, CouleurPolice, PixelsPerInchPolice, OrientationPolice}; }
  void SetPolice(const TPoliceImp& APolice);

  // The canvas convention: negative is the character height in pixels (the font's pixel size).
  int32_t HauteurPolice() const;
  void SetHauteurPolice(int32_t AHauteur);

  // Width and height of a text in the font.
  virtual QSize TailleTexte(const QString& ATexte);
  // The text at (AX, AY), its top-left corner before the turn of the font's orientation; the brush behind it unless
  // clear. With AClip, clipped to ARect.
  virtual void EcrireA(int32_t AX, int32_t AY, const QString& ATexte, const TRectImp* AClip = nullptr);
  // Joined points with the pen.
  virtual void Polyligne(const std::vector<QPoint>& APoints);
  // Filled with the brush (unless clear), outlined with the pen (unless its style is none).
  virtual void Ellipse(const TRectImp& ARect);
  virtual void Polygone(const std::vector<QPoint>& APoints);
  // The image stretched onto the rectangle.
  virtual void Etirer(const TRectImp& ARect, const QImage& AImage);

 protected:
  void PreparerCrayon();
};

}  // namespace korvo
