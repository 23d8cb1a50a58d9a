// TKvPngImage: a PNG picture and its conversion to a bitmap on a transparent colour; the reverse step, a bitmap
// whose pixels of one colour become transparent. Main thread only.
#pragma once

#include <QtGui/QImage>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

class TKvPngImage {
 public:
  TKvPngImage() = default;
  explicit TKvPngImage(QImage AImage) : FImage(std::move(AImage)) {}

  const QImage& Image() const { return FImage; }
  // ABitmap takes the picture's size, is filled with ATransparentColor and the picture is drawn over it (32-bit
  // RGB pixels); its transparent colour is ATransparentColor.
  void InitTransparentBitmap(QImage& ABitmap, TColor ATransparentColor) const;
  // A copy of ABitmap with an alpha channel, the pixels of ATransparentColor transparent.
  static QImage AvecTransparence(const QImage& ABitmap, TColor ATransparentColor);

 private:
  QImage FImage;
};

}  // namespace korvo
