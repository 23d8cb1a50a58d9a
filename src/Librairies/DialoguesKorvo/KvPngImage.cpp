#include "Librairies/DialoguesKorvo/KvPngImage.h"

#include <QtGui/QPainter>

#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {

void TKvPngImage::InitTransparentBitmap(QImage& ABitmap, TColor ATransparentColor) const {
  const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ATransparentColor);
  ABitmap = QImage(FImage.size(), QImage::Format_RGB32);
  ABitmap.fill(QColor(c.Rouge, c.Vert, c.Bleu));
  QPainter p(&ABitmap);
  p.drawImage(0, 0, FImage);
}

QImage TKvPngImage::AvecTransparence(const QImage& ABitmap, TColor ATransparentColor) {
  const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ATransparentColor);
  const QRgb cle = qRgb(c.Rouge, c.Vert, c.Bleu);
  QImage image = ABitmap.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] & 0x00FFFFFFu) == (cle & 0x00FFFFFFu)) ligne[x] = 0;
  }
  return image;
}

}  // namespace korvo
