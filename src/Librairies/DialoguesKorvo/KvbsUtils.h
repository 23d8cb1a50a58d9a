// The drawing routines of the skinned buttons: the parent's background under a control, and a glyph of a strip drawn
// beside a caption (placed by PositionnerGlypheEtTexte of KvReglesControles). Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"

class QImage;
class QPainter;
class QWidget;

namespace korvo {

// The parent's background under AControl into ACanvas (origin at the control), and its own painting when
// APeinture; nothing without a parent.
void CopierFondParent(QPainter& ACanvas, const QWidget& AControl, bool APeinture);

// The glyph number ANumero (from 1) of a strip of ANombreGlyphes images, magenta transparent, and the caption centred
// in its measured rectangle two pixels wider, both placed in ARect and shifted one pixel right and down when
// APresse. An empty strip draws the caption alone.
void DessinerGlypheEtTexte(QPainter& ACanvas, const QRect& ARect, int AMargin, bool APresse, int ANumero,
                           int ANombreGlyphes, const QImage& AGlyphe, const QString& ACaption, TbsButtonLayout ALayout,
                           int ASpacing);

// APicture stretched to ATaille, AMarge pixels of each edge kept (corners as they stand, edges along their length).
QImage EtirerImageAvecMarges(const QImage& APicture, QSize ATaille, int AMarge);

// Qt's rectangle as ours (right and bottom excluded) and back.
TRectControle VersRectControle(const QRect& ARect);
QRect VersQRect(const TRectControle& ARect);

}  // namespace korvo
