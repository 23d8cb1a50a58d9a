#include "Librairies/DialoguesKorvo/KvbsUtils.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"

namespace korvo {

void CopierFondParent(QPainter& ACanvas, const QWidget& AControl, bool APeinture) {
  TKvDessinerObjet::DoTrans(ACanvas, AControl, APeinture);
}

TRectControle VersRectControle(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}

QRect VersQRect(const TRectControle& ARect) {
  return QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
}

void DessinerGlypheEtTexte(QPainter& ACanvas, const QRect& ARect, int AMargin, bool APresse, int ANumero,
                           int ANombreGlyphes, const QImage& AGlyphe, const QString& ACaption, TbsButtonLayout ALayout,
                           int ASpacing) {
  const int nombre = std::max(1, ANombreGlyphes);
  const int largeurGlyphe = AGlyphe.isNull() ? 0 : AGlyphe.width() / nombre;
  const int hauteurGlyphe = AGlyphe.isNull() ? 0 : AGlyphe.height();
  const QFontMetrics metriques(ACanvas.font());
  const int largeurTexte = ACaption.isEmpty() ? 0 : metriques.horizontalAdvance(ACaption);
  const int hauteurTexte = ACaption.isEmpty() ? 0 : metriques.height();
  TPointControle glyphe, texte;
  PositionnerGlypheEtTexte(ALayout, VersRectControle(ARect), largeurGlyphe, hauteurGlyphe, largeurTexte, hauteurTexte,
                           AMargin, ASpacing, glyphe, texte);
  const int decalage = APresse ? 1 : 0;
  if (!ACaption.isEmpty()) {
    ACanvas.save();
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawText(QRect(texte.X + decalage, texte.Y + decalage, largeurTexte + 2, hauteurTexte), Qt::AlignCenter,
                     ACaption);
    ACanvas.restore();
  }
  if (largeurGlyphe > 0 && ANumero >= 1 && ANumero <= nombre) {
    const QImage image = AGlyphe.copy((ANumero - 1) * largeurGlyphe, 0, largeurGlyphe, hauteurGlyphe);
    ACanvas.drawImage(glyphe.X + decalage, glyphe.Y + decalage, TKvPngImage::AvecTransparence(image, 0xFF00FF));
  }
}

}  // namespace korvo
