// Rounded panels: the radius and corners passed down Qt's tree and the following stopped by a value of one's own,
// the mask installed at the first paint, the border along the region (pixels and screenshot).
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"

namespace korvo {
namespace {

class PanelArrondi : public essai::TEssaiQt {};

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

}  // namespace
}  // namespace korvo
