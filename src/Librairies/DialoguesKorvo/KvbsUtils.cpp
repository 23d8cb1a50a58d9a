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

QImage EtirerImageAvecMarges(const QImage& APicture, QSize ATaille, int AMarge) {
  QImage resultat(ATaille, QImage::Format_ARGB32);
  resultat.fill(Qt::transparent);
  const int m =
      std::min({AMarge, APicture.width() / 2, APicture.height() / 2, ATaille.width() / 2, ATaille.height() / 2});
  const int ws = APicture.width(), hs = APicture.height(), wd = ATaille.width(), hd = ATaille.height();
  QPainter p(&resultat);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const int xs[4] = {0, m, ws - m, ws}, ys[4] = {0, m, hs - m, hs};
  const int xd[4] = {0, m, wd - m, wd}, yd[4] = {0, m, hd - m, hd};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const QRect source(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      const QRect cible(xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]);
      if (!source.isEmpty() && !cible.isEmpty()) p.drawImage(cible, APicture, source);
    }
  return resultat;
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
  // "&" marks the accelerator (underlined, "&&" a literal one), as on the other controls' captions.
  const int largeurTexte = ACaption.isEmpty() ? 0 : metriques.size(Qt::TextShowMnemonic, ACaption).width();
  const int hauteurTexte = ACaption.isEmpty() ? 0 : metriques.height();
  TPointControle glyphe, texte;
  PositionnerGlypheEtTexte(ALayout, VersRectControle(ARect), largeurGlyphe, hauteurGlyphe, largeurTexte, hauteurTexte,
                           AMargin, ASpacing, glyphe, texte);
  const int decalage = APresse ? 1 : 0;
  if (!ACaption.isEmpty()) {
    ACanvas.save();
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawText(QRect(texte.X + decalage, texte.Y + decalage, largeurTexte + 2, hauteurTexte),
                     Qt::AlignCenter | Qt::TextShowMnemonic, ACaption);
    ACanvas.restore();
  }
  if (largeurGlyphe > 0 && ANumero >= 1 && ANumero <= nombre) {
    const QImage image = AGlyphe.copy((ANumero - 1) * largeurGlyphe, 0, largeurGlyphe, hauteurGlyphe);
    ACanvas.drawImage(glyphe.X + decalage, glyphe.Y + decalage, TKvPngImage::AvecTransparence(image, 0xFF00FF));
  }
}

}  // namespace korvo
