// Stateless drawing and measuring routines of the controls: sizing of combo boxes and buttons to their text, hatching,
// text output in a rectangle, shortening of texts and paths to a width, a dotted outline. Texts are measured through
// one small measurer (QFontMetrics in widgets, any fixed measure elsewhere). Main thread only for the widget forms;
// the pure computations are safe from any thread.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QComboBox;
class QImage;
class QPainter;
class QPushButton;
class QWidget;

namespace korvo {

// Width of a text in pixels; what every fitting routine measures with.
class TMesureurTexte {
 public:
  virtual ~TMesureurTexte() = default;
  virtual int LargeurTexte(const QString& ATexte) const = 0;
};

// The measurer of a font (QFontMetrics' horizontal advance).
class TMesureurPolice : public TMesureurTexte {
 public:
  explicit TMesureurPolice(const QFont& AFont) : FMetriques(AFont) {}
  int LargeurTexte(const QString& ATexte) const override { return FMetriques.horizontalAdvance(ATexte); }

 private:
  QFontMetrics FMetriques;
};

class TKvRetaillageObjet {
 public:
  static int LargeurTexteSelonPolice(const QFont& AFont, const QString& ATexte);
  static int HauteurTexteSelonPolice(const QFont& AFont, const QString& ATexte);

  // The charter's button width for a text of that width: the text + 30, at least 75.
  static int LargeurBoutonSelonCharte(int ALargeurTexte);
  // 25 + the widest of the items and, when no item is selected (AIndexCourant < 0), the current text.
  static int LargeurComboSelonContenu(const TMesureurTexte& AMesureur, const QStringList& AItems,
                                      const QString& ATexteCourant, int AIndexCourant);

  // With ASelonCharte the font becomes Arial 8 bold and the height 20; the width follows the content.
  static void RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte);
  // With ASelonCharte the font becomes Arial 8, the height 26 and the width the charter's; without, the text width.
  static void RetaillerBoutonPourTexte(QPushButton& ABouton, const QString& ATexte, bool ASelonCharte);
};

class TKvDessinerObjet {
 public:
  // Paints the parent's area under AControl into ACanvas (whose origin is the control's top-left): the parent's
  // background and, when APaint, its own drawing (not its children). Nothing without a parent.
  static void DoTrans(QPainter& ACanvas, const QWidget& AControl, bool APaint);
  // ANbCouleurs bands over ARect's width (AHorizontal) or height, band i going from AColors[i] to AColors[i + 1];
  // band limits at round(i × size / ANbCouleurs). Coordinates start at 0 (ARect's position is not used). A system
  // colour (negative), too few colours or ANbCouleurs < 1 raise ERangeError.
  static void DrawGradient(QPainter& ACanvas, const QRect& ARect, int ANbCouleurs, const std::vector<TColor>& AColors,
                           bool AHorizontal);
  // Diagonal hatching in the picture, pixel by pixel: row y fills its first (y - top + 1) mod (AEspacement + 1)
  // pixels, then alternates AEpaisseur pixels left alone and AEspacement filled, up to right - 1 (ARect's right and
  // bottom are excluded: x from ARect.left() to ARect.left() + ARect.width() - 1). Negative coordinates raise
  // ERangeError.
  static void DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur,
                               const QColor& ACouleur);
};

class TKvEcrireTexte {
 public:
  // AFormat: Qt's alignment and text flags. Transparent background; "&" always drawn as such; one line unless
  // Qt::TextWordWrap is asked. Centring that does not fit (the rectangle's width + 1 below the text width + 4)
  // becomes left alignment in the rectangle narrowed by 3 pixels on each side.
  static void AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const QString& AText, int AFormat);
  // What AfficherChaineDansCanvas draws with: the rectangle and the flags after the fitting above.
  static void AjusterFormat(const TMesureurTexte& AMesureur, QRect& ARect, const QString& AText, int& AFormat);
  // Every "&" doubled (for captions that would take it as a mnemonic).
  static QString DoublerEperluette(const QString& ACaption);
  // Characters removed from the end, the suffix appended, until narrower than ATaille; unchanged when nothing is left
  // (or no measurer); empty when ATaille <= 0.
  static void Truncate(QString& AChaine, const TMesureurTexte* AMesureur, int ATaille,
                       const QString& AStrAAjouterSiDepassement);
  // The middle of a path replaced by "..." until narrower than ATaille; the head (up to the first separator, up to
  // the third for a network path) and the last element are kept as long as possible. Separators: "/" and "\".
  static QString TruncatePath(const QString& APath, const TMesureurTexte* AMesureur, int ATaille);
};

// The transparent text of the grids: AfficherChaineDansCanvas under that name; the margins form first insets the
// rectangle by AMargeHorizontale on the left and the right and AMargeHaut at the top.
void DessinerTexteTransparent(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, int AFormat);
void DessinerTexteTransparent(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                              const QString& ATexte, int AFormat);

// Every second pixel of the outline from (left, top) along the top edge to x = left + width, down to
// y = top + height, back along the bottom and up the left edge; the first pixel drawn when APremierPoint. Nothing for
// an empty rectangle.
void DessinerContourPointille(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur, bool APremierPoint);

}  // namespace korvo
