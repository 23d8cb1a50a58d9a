// The unit converter at 600 and 96 dots per inch: the formulas' values, the screen and device round trips and the
// rounding of halves to even.
#include <gtest/gtest.h>

#include "planning/impression/ConvertisseurUnitesImp.h"

namespace korvo {
namespace {

TEST(ConvertisseurUnitesImp, ValeursA600Et96) {
  const TConvertisseurUnitesImp c({600, 600}, {96, 96});
  EXPECT_EQ(TConvertisseurUnitesImp::PixelsPerInchSimule(), 600);
  EXPECT_EQ(c.PicasEnPixelsY(12), 100);
  EXPECT_DOUBLE_EQ(static_cast<double>(c.PixelsEnMillimetresX(600)), 254.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(c.PixelsEnMillimetresY(600)), 254.0);
  EXPECT_EQ(c.CentimetresEnPixelsX(1), 236);
  EXPECT_EQ(c.CentimetresEnPixelsY(2.54L), 600);
  EXPECT_EQ(c.InchesEnPixelsX(1), 600);
  EXPECT_EQ(c.InchesEnPixelsY(0.5L), 300);
  EXPECT_NEAR(static_cast<double>(c.PixelsYEnPicas(100)), 12.0, 1e-9);
  // 25.4 millimetres are an inch: 96 screen pixels.
  EXPECT_EQ(c.MillimetresEnPixelsEcranX(25.4L), 96);
  EXPECT_EQ(c.MillimetresEnPixelsEcranY(25.4L), 96);
  EXPECT_NEAR(static_cast<double>(c.PixelsEcranXEnMillimetres(96)), 25.4, 1e-9);
  EXPECT_NEAR(static_cast<double>(c.PixelsEcranYEnMillimetres(96)), 25.4, 1e-9);
  EXPECT_EQ(c.PixelsEnPixelsEcranX(600), 96);
  EXPECT_EQ(c.PixelsEcranEnPixelsY(96), 600);
}

TEST(ConvertisseurUnitesImp, AllersRetours) {
  const TConvertisseurUnitesImp c({600, 300}, {96, 96});
  for (int32_t ecran : {0, 1, 7, 96, 1000, 4321}) {
    EXPECT_EQ(c.PixelsEnPixelsEcranX(c.PixelsEcranEnPixelsX(ecran)), ecran) << ecran;
    EXPECT_EQ(c.PixelsEnPixelsEcranY(c.PixelsEcranEnPixelsY(ecran)), ecran) << ecran;
  }
  for (long double mm : {0.0L, 10.0L, 297.0L, 2970.0L}) {
    const int32_t px = c.MillimetresEnPixelsEcranX(mm);
    EXPECT_NEAR(static_cast<double>(c.PixelsEcranXEnMillimetres(px)), static_cast<double>(mm), 0.27) << px;
  }
  for (int32_t px : {0, 236, 600, 2480}) {
    EXPECT_EQ(c.CentimetresEnPixelsX(c.PixelsEnMillimetresX(px) / 100), px) << px;
  }
  // The device floors its pixels back: 1 screen pixel is 6.25 device pixels at 600 dpi.
  EXPECT_EQ(c.PixelsEcranEnPixelsX(1), 6);
  EXPECT_EQ(c.PixelsEcranEnPixelsX(-1), -7);
}

TEST(ConvertisseurUnitesImp, DemisAuPair) {
  EXPECT_EQ(ArrondiImpression(2.5L), 2);
  EXPECT_EQ(ArrondiImpression(3.5L), 4);
  EXPECT_EQ(ArrondiImpression(-2.5L), -2);
  EXPECT_EQ(ArrondiImpression(2.5000001L), 3);
  // 1/2 inch at 5 dpi and 6.5 device pixels to the screen at 96 over 192: both halves, to the even neighbour.
  const TConvertisseurUnitesImp c({5, 192}, {96, 96});
  EXPECT_EQ(c.InchesEnPixelsX(0.5L), 2);
  EXPECT_EQ(c.PixelsEnPixelsEcranY(13), 6);
  EXPECT_EQ(c.PixelsEnPixelsEcranY(15), 8);
}

TEST(ConvertisseurUnitesImp, ConvertisseurCourantNulAuDepart) { EXPECT_EQ(ConvertisseurUnitesCourant, nullptr); }

}  // namespace
}  // namespace korvo
