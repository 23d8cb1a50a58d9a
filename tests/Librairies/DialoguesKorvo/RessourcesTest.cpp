// Pictures by resource name, the colour-blind variants, the text written on a picture, PNG to transparent bitmap,
// and the 37 cursors.
#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/CurseursKorvo.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {
namespace {

using U = TUtilitairesCouleur;

class RessourcesGraphiques : public essai::TEssaiQt {
 protected:
  void TearDown() override { SetModeDaltonien(false); }
};

// The most frequent colour among the opaque pixels, magenta left out.
TColor CouleurPrincipale(const QImage& image) {
  std::vector<uint32_t> pixels;
  const QImage i = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QRgb p = i.pixel(x, y);
      if (qAlpha(p) == 255 && (p & 0xFFFFFF) != 0xFF00FF && (p & 0xFFFFFF) != 0) pixels.push_back(p);
    }
  return U::CouleurDominante(pixels.data(), pixels.size());
}

TEST_F(RessourcesGraphiques, ChargementParClasseEtRepli) {
  const QImage png = ChargerGraphicRessource(TClasseGraphique::PngImage, "i+Rouge");
  ASSERT_EQ(png.size(), QSize(16, 16));
  EXPECT_EQ(CouleurPrincipale(png), 0x000000CC);
  const QImage bitmap = ChargerGraphicRessource(TClasseGraphique::Bitmap, "EssaiNuancesOlive");
  EXPECT_EQ(bitmap.size(), QSize(48, 24));
  EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
  EXPECT_EQ(ChargerGraphicRessource(TClasseGraphique::JpegImage, "EssaiJpeg").size(), QSize(8, 8));
  EXPECT_EQ(ChargerGraphicRessource(TClasseGraphique::Icone, "EssaiIcone").size(), QSize(16, 16));
  // Missing, or present under another class: 2 x 2, no exception.
  for (auto [classe, nom] : {std::pair{TClasseGraphique::PngImage, "Absente"},
                             std::pair{TClasseGraphique::Bitmap, "i+Rouge"}, std::pair{TClasseGraphique::Icone, ""}}) {
    QImage image;
    EXPECT_NO_THROW(image = ChargerGraphicRessource(classe, nom)) << nom;
    EXPECT_EQ(image.size(), QSize(2, 2)) << nom;
  }
}

TEST_F(RessourcesGraphiques, VariantesDaltonien) {
  EnregistrerVarianteDaltonien(TClasseGraphique::PngImage, "i+Rouge");
  EXPECT_TRUE(EstVarianteDaltonien(TClasseGraphique::PngImage, "i+Rouge"));
  EXPECT_FALSE(EstVarianteDaltonien(TClasseGraphique::Bitmap, "i+Rouge"));
  // Registered but the mode is off: the ordinary picture.
  EXPECT_EQ(CouleurPrincipale(ChargerGraphicRessource(TClasseGraphique::PngImage, "i+Rouge")), 0x000000CC);
  SetModeDaltonien(true);
  EXPECT_EQ(CouleurPrincipale(ChargerGraphicRessource(TClasseGraphique::PngImage, "i+Rouge")), 0x00CC6600);
  // No variant registered for this one: the ordinary picture even in the mode.
  EXPECT_EQ(CouleurPrincipale(ChargerGraphicRessource(TClasseGraphique::PngImage, "i+Vert")), 0x0000A000);
}

TEST_F(RessourcesGraphiques, BitmapTransparentEtTexteEcrit) {
  QImage bitmap;
  TKvPngImage(ChargerGraphicRessource(TClasseGraphique::PngImage, "EtatEnEchec"))
      .InitTransparentBitmap(bitmap, 0x00FF00FF);
  EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
  EXPECT_EQ(bitmap.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
  const QImage transparente = TKvPngImage::AvecTransparence(bitmap, 0x00FF00FF);
  EXPECT_EQ(qAlpha(transparente.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(transparente.pixel(8, 8)), 255);
  TTraitementImageEcriture ecriture(TClasseGraphique::Bitmap, "EssaiNuancesOlive", "42", "Arial", 8, 0x00FFFFFF,
                                    fsBold);
  const QImage ecrite = ecriture.Traitement();
  ASSERT_EQ(ecrite.size(), QSize(48, 24));
  int blancs = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 48; ++x) blancs += (ecrite.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
  EXPECT_GT(blancs, 5);
  essai::EnregistrerCapture(ecrite.scaled(192, 96), "texte_ecrit");
}

TEST_F(RessourcesGraphiques, TrenteSeptCurseurs) {
  // Loaded when the application was made; a second registration loads them again.
  EXPECT_EQ(CurseurKorvo(1).shape(), Qt::BitmapCursor);
  EnregistrerCurseursKorvo();
  for (int n = 1; n <= kNombreCurseursKorvo; ++n) {
    EXPECT_FALSE(NomCurseurKorvo(n).empty()) << n;
    EXPECT_EQ(ImageCurseurKorvo(n).size(), QSize(32, 32)) << n;
    EXPECT_EQ(CurseurKorvo(n).shape(), Qt::BitmapCursor) << n;
  }
  EXPECT_TRUE(NomCurseurKorvo(38).empty());
  EXPECT_EQ(CurseurKorvo(38).shape(), Qt::ArrowCursor);
  EXPECT_EQ(NomCurseurKorvo(20), "CurseurPinceauBleuClair");
  struct TCas {
    int Numero;
    TColor Couleur;
  };
  // Magenta, violet, light blue.
  for (const TCas& c : {TCas{18, 0x00CC00CC}, TCas{19, 0x00B00070}, TCas{20, 0x00FFCC66}})
    EXPECT_EQ(CouleurPrincipale(ImageCurseurKorvo(c.Numero)), c.Couleur) << c.Numero;
  QImage planche(32 * 8, 32 * 5, QImage::Format_ARGB32);
  planche.fill(Qt::white);
  QPainter p(&planche);
  for (int n = 1; n <= kNombreCurseursKorvo; ++n)
    p.drawImage(((n - 1) % 8) * 32, ((n - 1) / 8) * 32, ImageCurseurKorvo(n));
  p.end();
  essai::EnregistrerCapture(planche.scaled(planche.size() * 2), "curseurs");
}

}  // namespace
}  // namespace korvo
