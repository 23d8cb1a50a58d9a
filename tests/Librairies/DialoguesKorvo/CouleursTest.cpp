// Colour sets, the RGB/HSL/HSV conversions, the text forms of colours and font styles, the dominant colour: pure
// units, no QApplication.
#include <gtest/gtest.h>

#include "Librairies/DialoguesKorvo/ConversionGraphique.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

using U = TUtilitairesCouleur;
using G = TMethodesConversionGraphique;

struct TCasTsl {
  TColor Couleur;
  double T, S, L;
};

TEST(UtilitairesCouleur, RGBversHSLetHSV) {
  for (const TCasTsl& c : {TCasTsl{0x808080, 0, 0, 50}, TCasTsl{0x0000FF, 0, 100, 50}, TCasTsl{0xFFFFFF, 0, 0, 100},
                           TCasTsl{0x00FF00, 120, 100, 50}, TCasTsl{0x000000, 0, 0, 0}}) {
    double t, s, l;
    U::RGBtoHSL(c.Couleur, t, s, l);
    EXPECT_EQ(t, c.T) << std::hex << c.Couleur;
    EXPECT_EQ(s, c.S) << std::hex << c.Couleur;
    EXPECT_EQ(l, c.L) << std::hex << c.Couleur;
  }
  double h, s, v;
  U::RGBtoHSV(0x0000FF, h, s, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 100);
  EXPECT_EQ(v, 100);
  U::RGBtoHSV(0x808080, h, s, v);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(v, 50);  // 50.196 rounded
}

TEST(UtilitairesCouleur, HSLetHSVversRGB) {
  EXPECT_EQ(U::HSLtoRGB(0, 100, 50), 0x0000FF);
  EXPECT_EQ(U::HSLtoRGB(120, 100, 50), 0x00FF00);
  EXPECT_EQ(U::HSLtoRGB(0, 0, 50), 0x808080);
  EXPECT_EQ(U::HSVtoRGB(360, 100, 100), U::HSVtoRGB(0, 100, 100));
  EXPECT_EQ(U::HSVtoRGB(0, 100, 100), 0x0000FF);
  EXPECT_EQ(U::HSVtoRGB(240, 100, 100), 0xFF0000);
  EXPECT_EQ(U::HSVtoRGB(0, 0, 100), 0xFFFFFF);
  // Round trip of the colours of every set through HSV stays within one step per channel.
  for (int j = 0; j < kNombreJeuxCouleurs; ++j) {
    const TColor c = JeuCouleurs(j).CouleurMoyen1;
    double hh, ss, vv;
    U::RGBtoHSV(c, hh, ss, vv);
    const TypeCouleurRGB a = U::GetRGB(c), b = U::GetRGB(U::HSVtoRGB(hh, ss, vv));
    EXPECT_NEAR(a.Rouge, b.Rouge, 4) << j;
    EXPECT_NEAR(a.Vert, b.Vert, 4) << j;
    EXPECT_NEAR(a.Bleu, b.Bleu, 4) << j;
  }
}

TEST(UtilitairesCouleur, OctetsEtNiveauxDeGris) {
  const TypeCouleurRGB c = U::GetRGB(static_cast<int32_t>(0xFF000005));
  EXPECT_EQ(c.Rouge, 5);
  EXPECT_EQ(c.Vert, 0);
  EXPECT_EQ(c.Bleu, 0);
  EXPECT_EQ(c.Reserved, 0);
  EXPECT_EQ(U::SetRGB(0x11, 0x22, 0x33), 0x332211);
  EXPECT_TRUE(U::EstUnNiveauDeGris(0x7F7F7F));
  EXPECT_FALSE(U::EstUnNiveauDeGris(0x7F7F7E));
  EXPECT_TRUE(U::CouleursIdentique({1, 2, 3, 0}, {1, 2, 3, 9}));
  EXPECT_EQ(U::PixelEnRGB(0xFF112233).Rouge, 0x11);
  EXPECT_EQ(U::RGBEnPixel({0x33, 0x22, 0x11, 0xFF}), 0xFF112233u);
}

TEST(UtilitairesCouleur, CouleurDominanteEgaliteAuPremier) {
  // 0x0000FF reaches two first, then 0x00FF00 reaches two: the first to reach the count wins.
  const uint32_t pixels[] = {0xFF0000FF, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00, 0xFFFFFFFF};
  EXPECT_EQ(U::CouleurDominante(pixels, 5), U::SetRGB(0, 0, 0xFF));
  const uint32_t autres[] = {0xFF00FF00, 0xFF0000FF, 0xFF0000FF, 0xFF00FF00};
  EXPECT_EQ(U::CouleurDominante(autres, 4), U::SetRGB(0, 0, 0xFF));
  const uint32_t trois[] = {0xFF00FF00, 0xFF0000FF, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00};
  EXPECT_EQ(U::CouleurDominante(trois, 5), U::SetRGB(0, 0xFF, 0));
}

TEST(ConversionGraphique, TextesDeCouleurs) {
  EXPECT_EQ(G::StringHtmlToTColor("#FF8000"), 0x000080FF);
  EXPECT_EQ(G::StringHtmlToTColor("#00ff00"), 0x0000FF00);
  EXPECT_EQ(G::TColorToStringHtml(0x000080FF), "#FF8000");
  EXPECT_EQ(G::TColorToStringHtml(0x0000FF00), "#00FF00");
  for (const char* faux : {"", "#", "FF8000", "#FF800", "#FF80000", "#FF80G0", "# FF800", "#+F8000", "$FF8000"})
    EXPECT_THROW(G::StringHtmlToTColor(faux), EConvertError) << faux;
  EXPECT_EQ(G::StringToTColor("255"), 255);
  EXPECT_EQ(G::StringToTColor("$FF00"), 0xFF00);
  EXPECT_EQ(G::StringToTColor("-16777201"), -16777201);
  EXPECT_EQ(G::StringToTColor("douze"), 0);
  EXPECT_EQ(G::TColorToString(-16777201), "-16777201");
}

TEST(ConversionGraphique, StylesEtTriples) {
  EXPECT_EQ(G::TFontStylesToString(fsBold | fsItalic), "fsBoldfsItalic");
  EXPECT_EQ(G::StringToTFontStyles("fsBoldfsItalic"), fsBold | fsItalic);
  EXPECT_EQ(G::TFontStylesToString(0), "");
  EXPECT_EQ(G::StringToTFontStyles("fsbold"), 0);
  EXPECT_EQ(G::ColorToTriple(0x00112233), (TTripleCouleur{0x11, 0x22, 0x33}));
  // The window colour of the system table (index 5): white.
  EXPECT_EQ(G::ColorToTriple(kCouleurSysteme | 5), (TTripleCouleur{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(G::ColorToTriple(kCouleurSysteme | 0xEE), (TTripleCouleur{}));
}

TEST(JeuxCouleurs, VingtEtUnJeuxEtCles) {
  EXPECT_EQ(JeuCouleurs(0).CouleurLight, 0x00F5F5F5);
  EXPECT_EQ(JeuCouleurs(0).CouleurSombre, 0x004D4D4D);
  EXPECT_EQ(JeuCouleurs(3).CouleurMoyen1, 0x0066CCC9);
  EXPECT_EQ(JeuCouleurs(12).CouleurSombre, 0x006600CC);
  EXPECT_EQ(JeuCouleurs(20).CouleurLegere2, 0x00F3D8C2);
  EXPECT_EQ(JeuCouleurs(20).CouleurSombre, 0x00D46300);
  for (int j = 0; j < kNombreJeuxCouleurs; ++j) {
    const TJeuxCouleurs& s = JeuCouleurs(j);
    EXPECT_TRUE(s.Nom.empty());
    // Lightest first: the value (max channel) never rises from CouleurLight to CouleurSombre.
    double h, sat, v0, v1;
    U::RGBtoHSV(s.CouleurLight, h, sat, v0);
    U::RGBtoHSV(s.CouleurSombre, h, sat, v1);
    EXPECT_GT(v0, v1) << j;
  }
  EXPECT_EQ(CleJeuxCouleurs(JeuCouleurs(0)), "4D4D4D737373999999B3B3B3C7C7C7F0F0F0F5F5F5");
  EXPECT_EQ(CleJeuxCouleurs(JeuCouleurs(16)).rfind("15901177317", 0), 0u);
  EXPECT_THROW(JeuCouleurs(21), ERangeError);
  EXPECT_THROW(JeuCouleurs(-1), ERangeError);
  EXPECT_EQ(JeuCouleurs(5).GetCouleur(TypeEnumFlagCouleurs::fcFoncee), 0x00B35447);
  EXPECT_EQ(JeuCouleurs(5).GetCouleur(TypeEnumFlagCouleurs::fcLight), 0x00FFF4F2);
}

}  // namespace
}  // namespace korvo
