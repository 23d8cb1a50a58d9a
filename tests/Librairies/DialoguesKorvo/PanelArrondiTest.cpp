// Rounded panels: the radius and corners passed down Qt's tree and the following stopped by a value of one's own,
// the mask installed at the first paint, the border along the region (pixels and screenshot), paints from within the
// mask's installation.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"

namespace korvo {
namespace {

class PanelArrondi : public essai::TEssaiQt {};

constexpr QRgb kTemoin = qRgb(1, 2, 3);

// The widget's own paint only (no background, no children) on an image filled with kTemoin.
QImage PeintureSeule(QWidget& AWidget) {
  QImage image(AWidget.size(), QImage::Format_RGB32);
  image.fill(kTemoin);
  AWidget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// The 2-pixel navy border on each side of a 60 × 40 panel, its inside left alone.
void VerifierBordure(const QImage& AImage) {
  for (const QPoint p : {QPoint(30, 0), QPoint(30, 1), QPoint(0, 20), QPoint(59, 20)})
    EXPECT_EQ(AImage.pixel(p), qRgb(0, 0, 128)) << p.x() << ", " << p.y();
  EXPECT_EQ(AImage.pixel(30, 20), kTemoin);
}

// On demand, renders itself from within the mask's installation, after the mask is set; counts its paints. (Qt does
// not deliver a paint to a widget already in its paint event, so the installation is then driven from outside one.)
class TPanelPeintPendantMasque : public TKvPanelArrondi {
 public:
  using TKvPanelArrondi::TKvPanelArrondi;
  bool FPeindrePendant = false;
  int FPeintures = 0;
  int FPeinturesPendant = 0;
  int FInstallations = 0;
  bool FGardeLevee = false;
  QImage FImagePendant;

 protected:
  void paintEvent(QPaintEvent* AEvent) override {
    ++FPeintures;
    TKvPanelArrondi::paintEvent(AEvent);
  }
  void InstallerMasque(const QRegion& AMasque) override {
    ++FInstallations;
    FGardeLevee = Arrondi().EnInstallation();
    TKvPanelArrondi::InstallerMasque(AMasque);
    if (!FPeindrePendant) return;
    const int avant = FPeintures;
    FImagePendant = PeintureSeule(*this);
    FPeinturesPendant = FPeintures - avant;
  }
};

TEST_F(PanelArrondi, RayonEtCoinsTransmis) {
  TKvPanelArrondi fiche;
  QWidget intermediaire(&fiche);  // not rounded: searched in turn
  TKvPanelArrondi a(&intermediaire);
  TKvPanelArrondi b(&a);
  TKvPanelArrondi c(&fiche);
  fiche.SetRayonCourbure(12);
  for (TKvPanelArrondi* p : {&a, &b, &c}) EXPECT_EQ(p->GetRayonCourbure(), 12);
  fiche.SetRayonCourbure(4);
  for (TKvPanelArrondi* p : {&a, &b, &c}) EXPECT_EQ(p->GetRayonCourbure(), 4);
  b.SetRayonCourbure(6);
  EXPECT_FALSE(b.GetParentRayonCourbure());
  fiche.SetRayonCourbure(10);
  EXPECT_EQ(a.GetRayonCourbure(), 10);
  EXPECT_EQ(c.GetRayonCourbure(), 10);
  EXPECT_EQ(b.GetRayonCourbure(), 6);
  b.SetParentRayonCourbure(true);
  EXPECT_EQ(b.GetRayonCourbure(), 10);
  // A panel made later inside takes its ancestor's radius.
  TKvPanelArrondi tardif(&a);
  EXPECT_EQ(tardif.GetRayonCourbure(), 10);

  using K = TCoinsArrondisKind;
  const TCoinsArrondis tous{K::akHautGauche, K::akBasGauche, K::akHautDroit, K::akBasDroit};
  fiche.SetCoinsArrondis(tous);
  EXPECT_EQ(b.GetCoinsArrondis(), tous);
  c.SetCoinsArrondis(TCoinsArrondis{});
  EXPECT_FALSE(c.GetParentCoinsArrondis());
  fiche.SetCoinsArrondis(kCoinsArrondisDefaut);
  EXPECT_EQ(a.GetCoinsArrondis(), kCoinsArrondisDefaut);
  EXPECT_EQ(c.GetCoinsArrondis(), TCoinsArrondis{});
}

TEST_F(PanelArrondi, MasqueEtBordure) {
  TKvPanelArrondi exterieur;
  exterieur.resize(120, 80);
  QPalette palette = exterieur.palette();
  palette.setColor(QPalette::Window, QColor(250, 240, 200));
  exterieur.setPalette(palette);
  exterieur.setAutoFillBackground(true);
  exterieur.SetBordure(true);
  exterieur.SetLargeurBordure(2);
  exterieur.GetCouleurBordure()->SetCouleurActive(0x800000);  // navy
  TKvPanelArrondi interieur(&exterieur);
  interieur.setGeometry(20, 20, 60, 40);
  interieur.setAutoFillBackground(true);
  interieur.SetBordure(true);
  EXPECT_TRUE(exterieur.GetMAJRegion());
  const QImage image = exterieur.grab().toImage();
  EXPECT_FALSE(exterieur.GetMAJRegion());
  // Top-left square, the other corners rounded at 8.
  EXPECT_TRUE(exterieur.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(exterieur.mask().contains(QPoint(119, 0)));
  EXPECT_FALSE(exterieur.mask().contains(QPoint(0, 79)));
  EXPECT_TRUE(exterieur.mask().contains(QPoint(60, 40)));
  EXPECT_TRUE(interieur.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(interieur.mask().contains(QPoint(59, 39)));
  // Border 2 pixels wide in navy; the inner one 1 pixel in $B3B3B3.
  EXPECT_EQ(image.pixel(60, 0), qRgb(0, 0, 128));
  EXPECT_EQ(image.pixel(60, 1), qRgb(0, 0, 128));
  EXPECT_EQ(image.pixel(60, 2), qRgb(250, 240, 200));
  EXPECT_EQ(image.pixel(50, 20), qRgb(0xB3, 0xB3, 0xB3));
  EXPECT_NE(image.pixel(50, 21), qRgb(0xB3, 0xB3, 0xB3));
  // Every side of both borders lies inside its control.
  EXPECT_EQ(image.pixel(119, 40), qRgb(0, 0, 128));
  EXPECT_EQ(image.pixel(118, 40), qRgb(0, 0, 128));
  EXPECT_EQ(image.pixel(60, 79), qRgb(0, 0, 128));
  EXPECT_EQ(image.pixel(79, 40), qRgb(0xB3, 0xB3, 0xB3));
  EXPECT_EQ(image.pixel(50, 59), qRgb(0xB3, 0xB3, 0xB3));
  exterieur.show();  // a hidden widget's resize event waits for its showing
  exterieur.SetMAJRegion(false);
  exterieur.resize(100, 60);
  EXPECT_TRUE(exterieur.GetMAJRegion());
  essai::EnregistrerCapture(image.scaled(480, 320), "panneaux_imbriques");
}

TEST_F(PanelArrondi, PeinturesPendantInstallationDuMasque) {
  TPanelPeintPendantMasque panneau;
  panneau.resize(60, 40);
  panneau.SetBordure(true);
  panneau.SetLargeurBordure(2);
  panneau.GetCouleurBordure()->SetCouleurActive(0x800000);  // navy
  // The first paint installs the mask with the guard raised, then draws the border along it.
  QImage image = PeintureSeule(panneau);
  ASSERT_EQ(panneau.FInstallations, 1);
  EXPECT_TRUE(panneau.FGardeLevee);
  EXPECT_FALSE(panneau.Arrondi().EnInstallation());
  EXPECT_TRUE(panneau.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(panneau.mask().contains(QPoint(59, 39)));
  VerifierBordure(image);

  // A new installation through the interface, the panel painting from within it: the paint reaches the panel and
  // draws nothing, though its region and border are there to draw.
  panneau.FPeindrePendant = true;
  panneau.SetMAJRegion(true);
  TRegionKorvo region;
  static_cast<IArrondissable&>(panneau).AppliquerArrondis(true, nullptr, region, panneau.rect(), false);
  EXPECT_EQ(panneau.FInstallations, 2);
  EXPECT_TRUE(panneau.FGardeLevee);
  EXPECT_FALSE(panneau.Arrondi().EnInstallation());
  EXPECT_EQ(panneau.FPeinturesPendant, 1);
  EXPECT_EQ(region, panneau.Region());
  ASSERT_EQ(panneau.FImagePendant.size(), QSize(60, 40));
  int dessines = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) dessines += panneau.FImagePendant.pixel(x, y) != kTemoin ? 1 : 0;
  EXPECT_EQ(dessines, 0);

  // A paint after the installation draws the border again, and installs nothing.
  image = PeintureSeule(panneau);
  EXPECT_EQ(panneau.FInstallations, 2);
  VerifierBordure(image);
}

}  // namespace
}  // namespace korvo
