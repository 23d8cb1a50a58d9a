// Regions as spans per row: rectangles, subtraction, the corner-cut outlines, and their QRegion form.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {
namespace {

std::vector<std::string> Dessin(const TRegionKorvo& ARegion, int ALargeur, int AHauteur) {
  std::vector<std::string> rangees;
  for (int y = 0; y < AHauteur; ++y) {
    std::string rangee;
    for (int x = 0; x < ALargeur; ++x) rangee += ARegion.Contient(x, y) ? 'X' : '.';
    rangees.push_back(rangee);
  }
  return rangees;
}

TEST(RegionKorvo, CoinsCoupesPixelParPixel) {
  const std::vector<std::string> forme1{"..XXXXX...", ".XXXXXXX..", "XXXXXXXXX.", "XXXXXXXXXX",
                                        "XXXXXXXXXX", "XXXXXXXXX.", ".XXXXXXX..", "..XXXXX..."};
  EXPECT_EQ(Dessin(CreerRegionCoinsCoupes(10, 8, 1), 10, 8), forme1);
  // Form 0 covers (0, 0)–(width + 1, height + 1), its 5 × 5 corners rounded.
  const std::vector<std::string> forme0{".XXXXX.", "XXXXXXX", "XXXXXXX", "XXXXXXX", ".XXXXX.", "......."};
  EXPECT_EQ(Dessin(CreerRegionCoinsCoupes(6, 4, 0), 7, 6), forme0);
  for (int forme : {2, -1})
    EXPECT_EQ(CreerRegionCoinsCoupes(10, 8, forme), TRegionKorvo::Rectangle(0, 0, 10, 8)) << forme;
}

TEST(RegionKorvo, SpansEtSoustraction) {
  TRegionKorvo r = TRegionKorvo::Rectangle(0, 0, 10, 3);
  r.Soustraire(3, 1, 5, 2);
  r.Soustraire(0, 2, 10, 3);
  r.Soustraire(4, 0, 4, 1);  // no area: nothing removed
  const TRegionKorvo::TSpans milieu{{0, 3}, {5, 10}};
  ASSERT_EQ(r.Rangees().size(), 2u);
  EXPECT_EQ(r.Rangees().at(0), (TRegionKorvo::TSpans{{0, 10}}));
  EXPECT_EQ(r.Rangees().at(1), milieu);
  r.AjouterSpan(1, 2, 6);
  EXPECT_EQ(r.Rangees().at(1), (TRegionKorvo::TSpans{{0, 10}}));
  EXPECT_TRUE(TRegionKorvo::Rectangle(0, 0, 0, 5).EstVide());
  EXPECT_TRUE(TRegionKorvo::RectangleArrondi(0, 0, 4, 0, 5, 5).EstVide());
}

// The border drawn inside a rounded control: the region's pixels within the width (a square) of a pixel outside it.
TEST(RegionKorvo, ContourSelonLargeur) {
  const std::vector<std::string> anneau{"XXXXX", "X...X", "X...X", "XXXXX"};
  EXPECT_EQ(Dessin(TKvCustomArrondi::Contour(TRegionKorvo::Rectangle(0, 0, 5, 4), 1), 5, 4), anneau);
  TRegionKorvo troue = TRegionKorvo::RectangleArrondi(0, 0, 40, 30, 16, 16);
  troue.Soustraire(10, 8, 25, 20);
  troue.Soustraire(30, 0, 33, 30);  // two parts side by side
  const TRegionKorvo regions[] = {TRegionKorvo::Rectangle(0, 0, 12, 9), CreerRegionCoinsCoupes(20, 14, 1), troue, {}};
  for (const auto& region : regions)
    for (int largeur : {-1, 0, 1, 2, 3, 7}) {
      TRegionKorvo attendu;
      for (const auto& [y, spans] : region.Rangees())
        for (const auto& [debut, fin] : spans)
          for (int x = debut; x < fin; ++x) {
            bool bord = false;
            for (int dy = -largeur; dy <= largeur; ++dy)
              for (int dx = -largeur; dx <= largeur; ++dx) bord = bord || !region.Contient(x + dx, y + dy);
            if (bord) attendu.AjouterSpan(y, x, x + 1);
          }
      EXPECT_EQ(TKvCustomArrondi::Contour(region, largeur), attendu) << largeur;
    }
}

TEST(RegionKorvo, ArrondisSelonCoins) {
  using K = TCoinsArrondisKind;
  const TCoinsArrondis parDefaut{K::akBasGauche, K::akHautDroit, K::akBasDroit};
  EXPECT_EQ(parDefaut.Bits(), 2 | 4 | 8);
  // 10 × 10 with radius 8: r = 10, so the square top-left corner covers the whole 10 × 10.
  EXPECT_EQ(TKvCustomArrondi::RayonEffectif(10, 10, 8), 10);
  EXPECT_EQ(TKvCustomArrondi::RayonEffectif(40, 20, 8), 8);
  const TRegionKorvo petit = TKvCustomArrondi::CalculerRegion(0, 0, 10, 10, parDefaut, 8);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_TRUE(petit.Contient(x, y)) << x << ", " << y;
  const TRegionKorvo rond = TKvCustomArrondi::CalculerRegion(0, 0, 40, 20, TCoinsArrondis{K::akHautGauche}, 8);
  EXPECT_FALSE(rond.Contient(0, 0));
  EXPECT_TRUE(rond.Contient(39, 0));
  EXPECT_TRUE(rond.Contient(0, 19));
  // No rounded corner: every pixel of the rectangle.
  const TRegionKorvo carre = TKvCustomArrondi::CalculerRegion(5, 2, 45, 22, TCoinsArrondis{}, 8);
  for (int y = 2; y < 22; ++y)
    for (int x = 5; x < 45; ++x) ASSERT_TRUE(carre.Contient(x, y)) << x << ", " << y;
  EXPECT_FALSE(carre.Contient(4, 2));
  EXPECT_FALSE(carre.Contient(5, 1));
  EXPECT_FALSE(carre.Contient(45, 10));
  EXPECT_FALSE(carre.Contient(20, 22));
  // Left edge 5: the bottom-left square (5, 14)–(13, 22) when that corner is square, the corner cut otherwise.
  const TRegionKorvo basGaucheCarre =
      TKvCustomArrondi::CalculerRegion(5, 2, 45, 22, TCoinsArrondis{K::akHautGauche, K::akHautDroit}, 8);
  EXPECT_TRUE(basGaucheCarre.Contient(5, 21));
  EXPECT_FALSE(basGaucheCarre.Contient(4, 21));
  EXPECT_FALSE(basGaucheCarre.Contient(5, 2));
  EXPECT_FALSE(TKvCustomArrondi::CalculerRegion(5, 2, 45, 22, parDefaut, 8).Contient(5, 21));
  EXPECT_TRUE(TKvCustomArrondi::CalculerRegion(5, 2, 45, 22, parDefaut, 8).Contient(5, 2));
}

class RegionQt : public essai::TEssaiQt {};

TEST_F(RegionQt, MasqueDuControle) {
  QWidget w;
  w.resize(40, 24);
  const TRegionKorvo region = CreerRegionCoinsCoupes(w, 1);
  const QRegion masque = region.VersQRegion();
  w.setMask(masque);
  QImage image(40, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(masque.contains(QPoint(x, y)), region.Contient(x, y)) << x << ", " << y;
      ASSERT_EQ(w.mask().contains(QPoint(x, y)), region.Contient(x, y)) << x << ", " << y;
      if (region.Contient(x, y)) image.setPixel(x, y, qRgb(0, 0, 128));
    }
  EXPECT_FALSE(masque.contains(QPoint(39, 2)));
  EXPECT_TRUE(masque.contains(QPoint(38, 2)));
  essai::EnregistrerCapture(image.scaled(160, 96), "region_coins_coupes");
  using K = TCoinsArrondisKind;
  const TRegionKorvo arrondie =
      TKvCustomArrondi::CalculerRegion(0, 0, 39, 23, TCoinsArrondis{K::akBasGauche, K::akHautDroit, K::akBasDroit}, 8);
  QImage dessin(40, 24, QImage::Format_RGB32);
  dessin.fill(Qt::white);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x)
      if (arrondie.Contient(x, y)) dessin.setPixel(x, y, qRgb(0, 96, 0));
  EXPECT_EQ(dessin.pixel(0, 0), qRgb(0, 96, 0));
  EXPECT_EQ(dessin.pixel(39, 0), qRgb(255, 255, 255));
  essai::EnregistrerCapture(dessin.scaled(160, 96), "region_arrondie");
}

}  // namespace
}  // namespace korvo
