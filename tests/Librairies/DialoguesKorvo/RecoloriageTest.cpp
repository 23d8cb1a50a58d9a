// Recolouring of 32-bit pixels from colour correspondences: pure units, no QApplication.
#include <gtest/gtest.h>

#include <vector>

#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {
namespace {

using U = TUtilitairesCouleur;

uint32_t Pixel(TColor c) {
  TypeCouleurRGB rgb = U::GetRGB(c);
  rgb.Reserved = 0xFF;
  return U::RGBEnPixel(rgb);
}

TColor Couleur(uint32_t pixel) { return U::SetRGB(U::PixelEnRGB(pixel)); }

TEST(BitmapChangeColor, CouleursIntouchablesEtCorrespondanceExacte) {
  const TColor source = JeuCouleurs(3).CouleurMoyen1, destination = JeuCouleurs(12).CouleurMoyen1;
  TBitmapChangeColor recoloriage;
  recoloriage.AjouterCouleursEnCorrespondance(source, destination);
  std::vector<uint32_t> pixels = {Pixel(0xFFFFFF), Pixel(0),      Pixel(0xFF00FF),
                                  Pixel(0x808080), Pixel(source), Pixel(JeuCouleurs(3).CouleurSombre)};
  const std::vector<uint32_t> avant = pixels;
  ASSERT_TRUE(recoloriage.ChangePixels(pixels.data(), 3, 2));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pixels[i], avant[i]) << i;
  EXPECT_EQ(Couleur(pixels[4]), destination);
  EXPECT_EQ(pixels[4] >> 24, 0xFFu);  // the fourth byte is kept
  EXPECT_NE(Couleur(pixels[5]), JeuCouleurs(3).CouleurSombre);
  double h, s, v;
  U::RGBtoHSV(Couleur(pixels[5]), h, s, v);
  double hd, sd, vd;
  U::RGBtoHSV(destination, hd, sd, vd);
  EXPECT_NEAR(h, hd, 1);  // the destination's hue
}

TEST(BitmapChangeColor, CourbesPassantParLaCorrespondance) {
  struct TCas {
    TColor Source, Destination;
    size_t Points;
  };
  // Value of the source 0 < v < 100: both ends added; v = 100 (pure red): the (100, 100) end dropped.
  for (const TCas& cas : {TCas{0x0066CCC9, 0x00C893FB, 3}, TCas{0x000000FF, 0x00800000, 2}}) {
    TBitmapChangeColor recoloriage;
    recoloriage.AjouterCouleursEnCorrespondance(cas.Source, cas.Destination);
    uint32_t pixel = Pixel(0x00102030);
    ASSERT_TRUE(recoloriage.ChangePixels(&pixel, 1, 1));
    double hs, ss, vs, hd, sd, vd;
    U::RGBtoHSV(cas.Source, hs, ss, vs);
    U::RGBtoHSV(cas.Destination, hd, sd, vd);
    const auto& points = recoloriage.CourbeValeur().Points();
    ASSERT_EQ(points.size(), cas.Points);
    EXPECT_EQ(points.front().X, 0);
    EXPECT_EQ(points.front().Y, 0);
    EXPECT_EQ(points.back().X, 100);
    EXPECT_EQ(points.back().Y, cas.Points == 3 ? 100 : vd);
    bool trouve = false;
    for (const auto& p : points) trouve |= p.X == vs && p.Y == vd;
    EXPECT_TRUE(trouve);
    EXPECT_EQ(recoloriage.Teinte(), hd);
  }
}

TEST(BitmapChangeColor, UneConversionParCouleurEtCasLimites) {
  TBitmapChangeColor recoloriage;
  recoloriage.AjouterCouleursEnCorrespondance(JeuCouleurs(3).CouleurFoncee, JeuCouleurs(5).CouleurFoncee);
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 1000; ++i) pixels.push_back(Pixel(i % 2 ? 0x00205080 : 0x00305060));
  ASSERT_TRUE(recoloriage.ChangePixels(pixels.data(), 100, 10));
  EXPECT_EQ(recoloriage.NombreConversions(), 2u);
  std::vector<uint32_t> encore(1000, Pixel(0x00205080));
  ASSERT_TRUE(recoloriage.ChangePixels(encore.data(), 1000, 1));
  EXPECT_EQ(recoloriage.NombreConversions(), 2u);
  EXPECT_EQ(encore[0], pixels[1]);
  uint32_t rien = 0;
  EXPECT_FALSE(recoloriage.ChangePixels(&rien, 0, 0));
  EXPECT_FALSE(recoloriage.ChangePixels(&rien, 1, 0));
  // A black destination removes the pair; only the set's colours change on request; greys when asked.
  TBitmapChangeColor seulement;
  seulement.AjouterCouleursEnCorrespondance(0x00112233, 0x00445566);
  seulement.AjouterCouleursEnCorrespondance(0x00112234, 0x00445566);
  seulement.AjouterCouleursEnCorrespondance(0x00112234, 0);
  seulement.SetChangeSeulementCouleursDuJeuDeCouleur(true);
  seulement.SetIgnoreNiveauxGris(false);
  std::vector<uint32_t> p = {Pixel(0x00112233), Pixel(0x00112234), Pixel(0x00808080)};
  ASSERT_TRUE(seulement.ChangePixels(p.data(), 3, 1));
  EXPECT_EQ(Couleur(p[0]), 0x00445566);
  EXPECT_EQ(Couleur(p[1]), 0x00112234);
  EXPECT_EQ(Couleur(p[2]), 0x00808080);
  TBitmapChangeColor gris;
  gris.AjouterCouleursEnCorrespondance(0x00808080, 0x000000FF);
  gris.SetIgnoreNiveauxGris(false);
  uint32_t g = Pixel(0x00808080);
  ASSERT_TRUE(gris.ChangePixels(&g, 1, 1));
  EXPECT_EQ(Couleur(g), 0x000000FF);
}

// A colour whose curves give black: every one of its pixels becomes black (fourth byte kept), converted once.
TEST(BitmapChangeColor, ResultatNoirPourChaquePixel) {
  TBitmapChangeColor recoloriage;
  // The destination's value rounds to 0 %: the value curve takes the source's value to 0.
  recoloriage.AjouterCouleursEnCorrespondance(0x00604020, 0x00000001);
  std::vector<uint32_t> pixels(4, Pixel(0x00204060));
  ASSERT_TRUE(recoloriage.ChangePixels(pixels.data(), 2, 2));
  for (uint32_t p : pixels) {
    EXPECT_EQ(Couleur(p), 0) << std::hex << p;
    EXPECT_EQ(U::PixelEnRGB(p).Reserved, 0xFF);
  }
  EXPECT_EQ(recoloriage.NombreConversions(), 1u);
}

// Thousands of distinct colours: the memo grows several times and keeps every answer.
TEST(BitmapChangeColor, MemoDeMilliersDeCouleurs) {
  const auto preparer = [](TBitmapChangeColor& r) {
    for (int n = 0; n < 3; ++n)
      r.AjouterCouleursEnCorrespondance(JeuCouleurs(3).GetCouleur(static_cast<TypeEnumFlagCouleurs>(n)),
                                        JeuCouleurs(17).GetCouleur(static_cast<TypeEnumFlagCouleurs>(n)));
  };
  TBitmapChangeColor recoloriage;
  preparer(recoloriage);
  std::vector<uint32_t> origine;
  for (uint32_t i = 0; i < 5000; ++i) origine.push_back(Pixel(static_cast<TColor>((i * 2654435761u) & 0xFFFFFF)));
  std::vector<uint32_t> pixels = origine;
  ASSERT_TRUE(recoloriage.ChangePixels(pixels.data(), 100, 50));
  const size_t conversions = recoloriage.NombreConversions();
  EXPECT_GT(conversions, 4500u);
  std::vector<uint32_t> encore = origine;
  ASSERT_TRUE(recoloriage.ChangePixels(encore.data(), 50, 100));
  EXPECT_EQ(encore, pixels);
  EXPECT_EQ(recoloriage.NombreConversions(), conversions);
  for (size_t i = 0; i < origine.size(); i += 97) {
    TBitmapChangeColor seul;
    preparer(seul);
    uint32_t p = origine[i];
    ASSERT_TRUE(seul.ChangePixels(&p, 1, 1));
    EXPECT_EQ(p, pixels[i]) << i;
  }
}

}  // namespace
}  // namespace korvo
