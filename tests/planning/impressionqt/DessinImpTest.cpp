// The drawing primitives: the cutting, fitting and splitting rules on a fixed measure, the texts, frames, hatches and
// images on an offscreen image in Liberation Sans (pictures saved under captures/), colours, rectangles, fonts.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "ApplicationQtEssai.h"
#include "CanvasEssai.h"
#include "CapturesEssai.h"
#include "planning/impression/ImpressionUtil.h"
#include "planning/impressionqt/ConvertisseurUnitesQt.h"
#include "planning/impressionqt/DessinImp.h"

namespace korvo {
namespace {

class DessinImp : public essai::TEssaiQt {
 protected:
  // A white image with a painter and a canvas in Liberation Sans, 20 pixels high.
  struct TFeuille {
    explicit TFeuille(int w = 400, int h = 300) : Image(w, h, QImage::Format_RGB32) {
      Image.fill(Qt::white);
      Peintre.begin(&Image);
      Canvas.SetPeintre(&Peintre);
      Canvas.Police = QFont("Liberation Sans");
      Canvas.SetHauteurPolice(-20);
    }
    QImage Fin() {
      Peintre.end();
      return Image;
    }
    QImage Image;
    QPainter Peintre;
    TCanvasImp Canvas;
  };

  // Whether a pixel in columns [AX1, AX2) differs from white.
  static bool EncreDansColonnes(const QImage& AImage, int AX1, int AX2) {
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = std::max(AX1, 0); x < std::min(AX2, AImage.width()); ++x)
        if (AImage.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  }
};

TEST_F(DessinImp, CouperTexte) {
  essai::TCanvasMesureFixe c;  // 10 pixels a character
  EXPECT_EQ(TDessinImp::CouperTexte(c, 100, "abcdef", "."), "abcdef");
  EXPECT_EQ(TDessinImp::CouperTexte(c, 35, "abcdef", "."), "ab.");
  EXPECT_EQ(TDessinImp::CouperTexte(c, 5, "abcdef", "."), ".");
  EXPECT_EQ(TDessinImp::CouperTexte(c, 20, "abcdef", "..."), "...");
  EXPECT_EQ(TDessinImp::CouperTexte(c, 30, "éèàù", ""), "éèà");
}

TEST_F(DessinImp, EcrireTexteCoupeOuDepasse) {
  const TRectImp r{10, 10, 60, 40};
  TFeuille sans;
  TDessinImp::EcrireTexte(sans.Canvas, r, "Un texte bien trop long", taLeftJustify, taLeftJustify, false, ".");
  EXPECT_TRUE(EncreDansColonnes(sans.Fin(), r.Right + 5, 400));
  TFeuille avec;
  TDessinImp::EcrireTexte(avec.Canvas, r, "Un texte bien trop long", taLeftJustify, taLeftJustify, true, ".");
  const QImage coupee = avec.Fin();
  EXPECT_FALSE(EncreDansColonnes(coupee, r.Right + 1, 400));
  EXPECT_TRUE(EncreDansColonnes(coupee, r.Left, r.Right));
  EXPECT_TRUE(avec.Canvas.BrosseVide == false);
}

TEST_F(DessinImp, EcrireTextePlaceParAlignements) {
  essai::TCanvasMesureFixe c;  // "abcd": 40 × 20
  const TRectImp r{0, 0, 100, 60};
  const struct {
    TAlignment H, V;
    int32_t X, Y;
  } cas[] = {
      {taLeftJustify, taLeftJustify, 0, 0}, {taRightJustify, taRightJustify, 60, 40}, {taCenter, taCenter, 30, 20}};
  for (const auto& k : cas) {
    c.Textes.clear();
    TDessinImp::EcrireTexte(c, r, "abcd", k.H, k.V, false, "");
    ASSERT_EQ(c.Textes.size(), 1u);
    EXPECT_EQ(c.Textes[0].X, k.X);
    EXPECT_EQ(c.Textes[0].Y, k.Y);
  }
}

TEST_F(DessinImp, CalculerTaillePolice) {
  essai::TCanvasMesureFixe c;  // font 20: 10 a character
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, {0, 0, 200, 10}, "abcd"), 10);
  EXPECT_EQ(c.HauteurPolice(), -20);
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, {0, 0, 10, 100}, "abcd"), 5);
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, {0, 0, 0, 100}, "abcd"), 0);
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, {0, 0, 1, 100}, "abcdefghij"), 1);
  // Vertical: the character height limited by the width.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, {0, 0, 10, 200}, "abcd", true), 10);
  EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 20, {"ab", "abcd", "abc"}), 10);
  EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 20, {}), 20);
  TFeuille f;
  const int32_t t = TDessinImp::CalculerTaillePolice(f.Canvas, {0, 0, 300, 10}, "Texte");
  EXPECT_GE(t, 1);
  EXPECT_LE(t, 10);
  EXPECT_EQ(f.Canvas.HauteurPolice(), -20);
  const int32_t angle = TDessinImp::CalculerTaillePoliceAvecAngle(f.Canvas, {0, 0, 300, 40}, "Texte incliné", 30);
  EXPECT_LT(angle, 0);
  EXPECT_GE(angle, -20);
  EXPECT_EQ(f.Canvas.HauteurPolice(), -20);
  f.Fin();
}

TEST_F(DessinImp, EcrireTexteAjusteRestaureLaPolice) {
  essai::TCanvasMesureFixe c;
  TDessinImp::EcrireTexteAjuste(c, {0, 0, 20, 100}, "abcd", 3, taLeftJustify, taLeftJustify, false, "");
  EXPECT_EQ(c.HauteurPolice(), -20);
  ASSERT_EQ(c.Textes.size(), 1u);
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, {0, 0, 100, 20}, "droite", "gauche", 4, taCenter);
  // 6 + 6 + 1 characters at 10 pixels in 100: the font reduced to 15, not restored.
  EXPECT_EQ(c.HauteurPolice(), -15);
}

TEST_F(DessinImp, Decomposer) {
  essai::TCanvasMesureFixe c;  // 10 a character
  struct TCas {
    const char* Nom;
    std::string Texte;
    int32_t Largeur;
    std::vector<std::string> Lignes;
    bool Resultat;
  };
  const std::vector<TCas> cas = {
      {"deux mots trop larges ensemble", "aaa bbb", 40, {"aaa", "bbb"}, true},
      {"un mot deux fois trop large", "aaaaaaaa", 40, {"aaaa", "aaaa"}, true},
      {"plus étroit qu'un caractère", "abc", 5, {}, false},
      {"vide", "", 40, {""}, true},
  };
  for (const TCas& k : cas) {
    std::vector<std::string> lignes;
    EXPECT_EQ(TDessinImp::DecomposerTexte(c, k.Texte, k.Largeur, " ", lignes), k.Resultat) << k.Nom;
    EXPECT_EQ(lignes, k.Lignes) << k.Nom;
  }
  TypeListeString paragraphes;
  EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(c, "a\r\n\r\nb", 40, " ", paragraphes));
  EXPECT_EQ(std::vector<std::string>(paragraphes.begin(), paragraphes.end()), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(DessinImp, EcrireTexteMultiligne) {
  essai::TCanvasMesureFixe c;  // lines of 20 + 2
  // Three lines fit; the third takes the rest, cut with the mark.
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, 60, 70}, "aa bb cc dd ee", taLeftJustify, taLeftJustify, 2,
                                                " ", "."));
  ASSERT_EQ(c.Textes.size(), 3u);
  EXPECT_EQ(c.Textes[0].Texte, "aa bb");
  EXPECT_EQ(c.Textes[2].Texte, "ee");
  EXPECT_EQ(c.Textes[1].Y, 23);
  c.Textes.clear();
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, 60, 10}, "aa", taLeftJustify, taLeftJustify, 2, " ", "."));
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, 60, 70}, "  ", taLeftJustify, taLeftJustify, 2, " ", "."));
  EXPECT_TRUE(c.Textes.empty());
  // A character wider than the rectangle: the text as one cut line, false.
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, 5, 70}, "aa", taLeftJustify, taLeftJustify, 2, " ", "."));
  EXPECT_EQ(c.Textes.size(), 1u);
}

TEST_F(DessinImp, EncadrerRectUnTraitParCote) {
  essai::TCanvasMesureFixe c;
  using enum TypeTraitCellule;
  TDessinImp::EncadrerRect(c, {0, 0, 10, 5}, Trait(impTraitCadre) | Trait(impTraitHaut));
  ASSERT_EQ(c.Traits.size(), 1u);
  EXPECT_EQ(c.Traits[0], (std::vector<QPoint>{{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}));
  c.Traits.clear();
  TDessinImp::EncadrerRect(c, {0, 0, 10, 5}, Trait(impTraitGauche) | Trait(impTraitHaut) | Trait(impTraitBas));
  EXPECT_EQ(c.Traits, (std::vector<std::vector<QPoint>>{{{0, 0}, {10, 0}}, {{10, 5}, {0, 5}}, {{0, 5}, {0, 0}}}));
}

TEST_F(DessinImp, Hachures) {
  essai::TCanvasMesureFixe c;
  // 10 high, 20 wide, every 10 pixels from 0, bands of 2: lines start at 0, 1, 10, 11, 20, 21 (below Right + 10).
  TDessinImp::TracerHachureRect(c, {0, 0, 20, 10}, 10, 0xFF, 2, 0);
  std::vector<int> debuts;
  for (const auto& t : c.Traits) debuts.push_back(t[0].x() + t[0].y());
  EXPECT_EQ(debuts, (std::vector<int>{0, 1, 10, 11, 20, 21}));
  for (const auto& t : c.Traits) {
    EXPECT_EQ(t[0].x() - t[1].x(), t[1].y() - t[0].y());
    EXPECT_GE(t[1].x(), 0);
    EXPECT_LE(t[1].y(), 9);
  }
  // A band begun in the cell on the left: 8 + 4 - 10 = 2 lines at the left edge first.
  c.Traits.clear();
  TDessinImp::TracerHachureRect(c, {0, 0, 20, 10}, 10, 0xFF, 4, 8);
  EXPECT_EQ(c.Traits[0][0].x() + c.Traits[0][0].y(), 0);
  EXPECT_EQ(c.Traits[1][0].x() + c.Traits[1][0].y(), 1);
  EXPECT_EQ(c.Traits[2][0].x() + c.Traits[2][0].y(), 8);
  EXPECT_EQ(c.CouleurCrayon, 0);
}

TEST_F(DessinImp, Couleurs) {
  EXPECT_EQ(TDessinImp::GetCouleurPalette(13), 0xFF0000);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(1), 0xFF0000);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-1), 0xFFFFFF);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-12), 0xF0CAA6);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(7), 0xFF);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(0xFFFFFF), 0);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(0), 0xFFFFFF);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(0x808080), 0);
  // Pure blue weighs 0.114 × 255 = 29: white text.
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(0xFF0000), 0xFFFFFF);
}

TEST_F(DessinImp, Rectangles) {
  EXPECT_EQ(TDessinImp::ReduireRect({0, 0, 100, 50}, 0.8L), (TRectImp{10, 5, 90, 45}));
  EXPECT_EQ(TDessinImp::ReduireRect({0, 0, 10, 10}, -1), (TRectImp{10, 10, 10, 10}));
  EXPECT_EQ(TDessinImp::ReductionCarre({0, 0, 100, 50}, 0.5L), (TRectImp{37, 12, 62, 37}));
  EXPECT_EQ(TDessinImp::ReductionCarre({0, 0, 100, 50}, 1), (TRectImp{25, 0, 75, 50}));
  const QImage large(200, 100, QImage::Format_RGB32);
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, &large, taCenter), (TRectImp{0, 25, 100, 75}));
  const QImage haute(50, 100, QImage::Format_RGB32);
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, &haute, taCenter), (TRectImp{25, 0, 75, 100}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, &haute, taRightJustify), (TRectImp{50, 0, 100, 100}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, &haute, taLeftJustify), (TRectImp{0, 0, 50, 100}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, nullptr, taCenter), (TRectImp{0, 0, 100, 100}));
}

TEST_F(DessinImp, Polices) {
  TPoliceImp p;
  p.Police.setPointSize(12);
  EXPECT_TRUE(TDessinImp::AdapterResolutionFont(600, p));
  EXPECT_EQ(p.Police.pixelSize(), 100);
  EXPECT_FALSE(TDessinImp::AdapterResolutionFont(600, p));
  EXPECT_TRUE(TDessinImp::AdapterResolutionFont(96, p));
  EXPECT_EQ(p.Police.pixelSize(), 16);
  EXPECT_THROW(TDessinImp::FixerPolice(p, "Liberation Sans", 12), EExceptionImpression);
  TConvertisseurUnitesImp c({600, 600}, {96, 96});
  ConvertisseurUnitesCourant = &c;
  TDessinImp::FixerPolice(p, "Liberation Sans", 12);
  ConvertisseurUnitesCourant = nullptr;
  EXPECT_EQ(p.Police.pixelSize(), 100);
  EXPECT_EQ(p.Police.family(), "Liberation Sans");
  p.Police.setBold(true);
  const TPoliceImp inclinee = TDessinImp::CreerPoliceInclinee(p, 450);
  EXPECT_EQ(inclinee.Orientation, 450);
  EXPECT_TRUE(inclinee.Police.bold());
  EXPECT_EQ(inclinee.Police.pixelSize(), 100);
}

TEST_F(DessinImp, ConvertisseurDUnPeripherique) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.setDotsPerMeterX(23622);
  image.setDotsPerMeterY(11811);
  const auto c = CreerConvertisseurUnites(&image);
  EXPECT_EQ(c->PixelsPerInchPrinter().cx, 600);
  EXPECT_EQ(c->PixelsPerInchPrinter().cy, 300);
  EXPECT_EQ(c->PixelsPerInchScreen().cx, 96);
  const auto ecran = CreerConvertisseurUnites(nullptr);
  EXPECT_EQ(ecran->PixelsPerInchPrinter().cy, 96);
}

TEST_F(DessinImp, ImagesEnNiveauxDeGris) {
  QImage source(4, 4, QImage::Format_ARGB32);
  source.fill(QColor(200, 100, 50));
  source.setPixel(0, 0, qRgba(0, 0, 0, 0));
  TFeuille f(40, 40);
  TDessinImp::DessinerImageSurCanvas(f.Canvas, {0, 0, 40, 40}, &source, true, 0x0000FF);
  TDessinImp::DessinerImageSurCanvas(f.Canvas, {0, 0, 40, 40}, nullptr, true, 0);
  const QImage i = f.Fin();
  // 0.3 × 200 + 0.59 × 100 + 0.11 × 50 = 124.5, to the even 124.
  EXPECT_EQ(i.pixel(30, 30), qRgb(124, 124, 124));
  // The transparent corner over the red background, then grey: 0.3 × 255 = 76.5, to 76.
  EXPECT_EQ(i.pixel(2, 2), qRgb(76, 76, 76));
}

TEST_F(DessinImp, Planche) {
  TFeuille f(520, 360);
  TCanvasImp& c = f.Canvas;
  using enum TypeTraitCellule;
  const TRectImp cellule{10, 10, 170, 70};
  TDessinImp::PeindreRect(c, cellule, 0xF0CAA6);
  TDessinImp::EncadrerRect(c, cellule, Trait(impTraitCadre));
  TDessinImp::EcrireTexte(c, cellule, "Mathématiques 6e A", taCenter, taCenter, true, "...");
  const TRectImp hachee{180, 10, 340, 70};
  TDessinImp::TracerHachureRect(c, hachee, 8, 0xFF, 2, 0);
  TDessinImp::EncadrerRect(c, hachee, Trait(impTraitHaut) | Trait(impTraitBas));
  const TRectImp ajuste{350, 10, 510, 40};
  TDessinImp::EncadrerRect(c, ajuste, Trait(impTraitCadre));
  TDessinImp::EcrireTexteAjuste(c, ajuste, "Texte ajusté au rectangle", 6, taCenter, taCenter, true, ".");
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, {350, 45, 510, 70}, "p. 12", "M. Dupont", 6, taCenter);
  c.SetHauteurPolice(-16);
  const TRectImp vertical{10, 80, 50, 250};
  TDessinImp::EncadrerRect(c, vertical, Trait(impTraitCadre));
  TDessinImp::EcrireTexteVertical(c, vertical, "Texte vertical", taCenter, taCenter, true, ".");
  const TRectImp multi{60, 80, 230, 250};
  TDessinImp::EncadrerRect(c, multi, Trait(impTraitCadre));
  TDessinImp::EcrireTexteMultiligne(c, multi, "Un texte en plusieurs lignes\r\ncoupé aux espaces et aux retours",
                                    taLeftJustify, taCenter, 2, " ", ".");
  const TRectImp incline{240, 80, 400, 250};
  TDessinImp::EncadrerRect(c, incline, Trait(impTraitCadre));
  TDessinImp::EcrireTexteIncline(c, incline, "Texte incliné à 30°", 30, true);
  TDessinImp::EncadrerParallelogramme(c, {410, 200, 470, 250}, 20, 1, 0x008000);
  TDessinImp::DessinerEllipseSurCanvas(c, 450, 120, 40, 25, Qt::SolidLine, 0x800000, clNone);
  TDessinImp::DessinerCercleSurCanvas(c, 450, 120, 15, Qt::DashLine, 0xFF, 0x00FFFF);
  TDessinImp::TracerTraitDeCouleur(c, 10, 270, 510, 270, 0x808080, Qt::DashDotLine);
  for (int i = 0; i < 12; ++i)
    TDessinImp::PeindreRect(c, {10 + i * 42, 290, 48 + i * 42, 340}, TDessinImp::GetCouleurPalette(i));
  const QImage image = f.Fin();
  EXPECT_TRUE(EncreDansColonnes(image, 0, 520));
  EXPECT_FALSE(essai::EnregistrerCapture(image, "planche_dessin").empty());
}

}  // namespace
}  // namespace korvo
