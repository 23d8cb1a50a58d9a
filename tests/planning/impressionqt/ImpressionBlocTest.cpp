// Print blocks, the sheet grid and the page-number reservations: lines, cells and reserve of a block without a
// QApplication, the grid table and its exact counts, the reservations, and the frame checks on an offscreen image.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "ApplicationQtEssai.h"
#include "CanvasEssai.h"
#include "planning/impression/ImpressionUtil.h"
#include "planning/impressionqt/ImpressionBloc.h"

namespace korvo {
namespace {

// Columns of fixed widths.
class TColonnesFixes : public TColonnesImprimable {
 public:
  explicit TColonnesFixes(std::vector<int32_t> ALargeurs) : FLargeurs(std::move(ALargeurs)) {}
  int32_t GetNbColonnes() const override { return static_cast<int32_t>(FLargeurs.size()); }
  int32_t GetOffsetColonne(int32_t ANum) const override {
    int32_t x = 0;
    for (int32_t i = 0; i < ANum; ++i) x += FLargeurs[static_cast<size_t>(i)];
    return x;
  }
  int32_t GetLargeurColonne(int32_t ANum) const override { return FLargeurs[static_cast<size_t>(ANum)]; }

 private:
  std::vector<int32_t> FLargeurs;
};

TEST(ImpressionBloc, ResetEtHauteurLibre) {
  TBlocImpression b;
  b.Reset(nullptr, {20, 100, 420, 600});
  EXPECT_EQ(b.Taille(), QSize(400, 500));
  EXPECT_EQ(b.HauteurCellule(), 500);
  EXPECT_EQ(b.NumLigneRef(), 0);
  EXPECT_EQ(b.PosLigneRef(), 0);
  EXPECT_EQ(b.Colonnes(), nullptr);
  b.SetReserve(50);
  b.SetPosLigneRef(100);
  b.SetHauteurCellule(-1);
  EXPECT_EQ(b.HauteurCellule(), 350);
  b.SetNbLignesLibres(7);
  EXPECT_EQ(b.HauteurCellule(), 50);
  EXPECT_EQ(b.GetNbLignesLibres(), 7);
  b.SetNbLignesLibres(0);
  EXPECT_EQ(b.HauteurCellule(), 50);
  b.SetHauteurCellule(0);
  EXPECT_EQ(b.GetNbLignesLibres(), 0);
  b.InitPositions();
  EXPECT_EQ(b.Reserve(), 0);
  EXPECT_EQ(b.PosLigneRef(), 0);
}

TEST(ImpressionBloc, LignesEtCellules) {
  TBlocImpression b;
  b.Reset(nullptr, {30, 100, 330, 600});
  b.SetHauteurCellule(20);
  b.SetPosLigneRef(10);
  const TRectImp lignes = b.GetLignes(2, 3);
  EXPECT_EQ(lignes, (TRectImp{30, 150, 330, 210}));
  TColonnesFixes colonnes({50, 100, 150});
  b.SetColonnes(&colonnes);
  EXPECT_EQ(colonnes.LargeurVisible(), 300);
  EXPECT_EQ(b.GetCellule(0, 1), (TRectImp{80, 110, 180, 130}));
  EXPECT_EQ(b.GetCellulesParRange(1, 2, 0, 1), (TRectImp{30, 130, 180, 170}));
  EXPECT_EQ(b.GetCellulesParNombre(0, 1, -1, 1), (TRectImp{80, 110, 330, 130}));
  b.SetColonnes(nullptr);
  EXPECT_THROW(b.GetCellule(0, 1), EExceptionImpression);
}

TEST(ImpressionBloc, AvancerLigneRefEtReserve) {
  TBlocImpression b;
  b.Reset(nullptr, {0, 100, 200, 600});
  b.SetHauteurCellule(20);
  b.AvancerLigneRef(3, false);
  EXPECT_EQ(b.PosLigneRef(), 60);
  EXPECT_EQ(b.NumLigneRef(), 0);
  EXPECT_EQ(b.PremierPixelYLibre(), 160);
  b.AvancerLigneRef(2, true);
  EXPECT_EQ(b.PosLigneRef(), 100);
  EXPECT_EQ(b.NumLigneRef(), 2);
  EXPECT_EQ(b.GetLignes(2, 1).Top, 200);  // the reference line itself
  b.AvancerLigneRef(0.55);
  EXPECT_EQ(b.PosLigneRef(), 111);
  EXPECT_EQ(b.NumLigneRef(), 2);
  b.SetReserve(40);
  b.AvancerALaReserve();
  EXPECT_EQ(b.PosLigneRef(), 460);
  EXPECT_EQ(b.NumLigneRef(), 0);
  EXPECT_EQ(b.HauteurCellule(), 40);
  EXPECT_EQ(b.GetLignes(0, 1), (TRectImp{0, 560, 200, 600}));
}

TEST(RepartiteurBloc, TableEntiere) {
  const TRepartiteurBloc r;
  const auto grille = [](int c, int l) { return QSize(c, l); };
  const std::vector<std::pair<std::vector<uint32_t>, QSize>> table = {
      {{0, 1, 65, 1000}, grille(1, 1)},
      {{2}, grille(1, 2)},
      {{3}, grille(1, 3)},
      {{4}, grille(2, 2)},
      {{5, 6}, grille(2, 3)},
      {{7, 8}, grille(2, 4)},
      {{9}, grille(3, 3)},
      {{10}, grille(2, 5)},
      {{11, 12}, grille(3, 4)},
      {{13, 14, 15}, grille(3, 5)},
      {{16}, grille(4, 4)},
      {{17, 18}, grille(3, 6)},
      {{19, 20}, grille(4, 5)},
      {{21, 22, 23, 24, 25}, grille(5, 5)},
      {{26, 30, 36}, grille(6, 6)},
      {{37, 45, 49}, grille(7, 7)},
      {{50, 60, 64}, grille(8, 8)},
  };
  int vus = 0;
  for (const auto& [nombres, attendu] : table)
    for (const uint32_t n : nombres) {
      ++vus;
      EXPECT_EQ(r.RepartirBlocs(n, TPrinterOrientation::poPortrait), attendu) << n;
      EXPECT_EQ(r.RepartirBlocs(n, TPrinterOrientation::poLandscape), attendu.transposed()) << n;
    }
  EXPECT_EQ(vus, 37);
  EXPECT_EQ(r.RepartirBlocs(7, TPrinterOrientation::poLandscape), QSize(4, 2));
  EXPECT_EQ(r.RepartirBlocs(65, TPrinterOrientation::poPortrait), QSize(1, 1));
  // Every count of 1 to 64 has a grid that holds it.
  for (uint32_t n = 1; n <= 64; ++n) {
    const QSize g = r.RepartirBlocs(n, TPrinterOrientation::poPortrait);
    EXPECT_GE(static_cast<uint32_t>(g.width() * g.height()), n) << n;
  }
}

TEST(RepartiteurBloc, NombresExacts) {
  const TRepartiteurBloc r;
  const TypeSetOfByte exacts = r.NbExactsPourRepartirBlocs();
  TypeSetOfByte attendu;
  for (const uint8_t n : {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64}) attendu.Inclure(n);
  EXPECT_EQ(exacts, attendu);
  // They are exactly the counts that fill their grid.
  for (uint32_t n = 0; n < 256; ++n) {
    const QSize g = r.RepartirBlocs(n, TPrinterOrientation::poPortrait);
    const bool plein = n >= 1 && n <= 64 && static_cast<uint32_t>(g.width() * g.height()) == n;
    EXPECT_EQ(exacts.Contient(static_cast<uint8_t>(n)), plein) << n;
  }
}

TEST(ReservationRectsNumeroPage, CouplesEtDernierRect) {
  TReservationRectsNumeroPage r;
  EXPECT_EQ(r.Police().Nom, "Arial");
  EXPECT_EQ(r.Police().TailleSouhaitee, 8);
  EXPECT_EQ(r.Police().TailleMin, 3);
  EXPECT_EQ(r.Alignment(), taRightJustify);
  EXPECT_TRUE(r.AvecPageTotale);
  EXPECT_TRUE(r.LibellePage);
  EXPECT_FALSE(r.AvecPageDeDocumentUnique);
  EXPECT_EQ(r.DernierRect(), TRectImp{});
  r.SetDernierRect({1, 2, 3, 4});  // no couple: nothing
  EXPECT_EQ(r.Count(), 0);
  EXPECT_TRUE(r.AjouterPage(3));
  r.SetDernierRect({10, 20, 110, 40});
  EXPECT_FALSE(r.AjouterPage(3));
  EXPECT_EQ(r.Count(), 1);
  EXPECT_EQ(r.DernierRect(), (TRectImp{10, 20, 110, 40}));
  EXPECT_TRUE(r.AjouterPage(4));
  EXPECT_FALSE(r.AjouterPage(3));
  r.SetDernierRect({5, 5, 50, 25});  // page 4's, the last added
  EXPECT_EQ(r.GetRectPageNumero(3), (TRectImp{10, 20, 110, 40}));
  EXPECT_EQ(r.GetRectPageNumero(4), (TRectImp{5, 5, 50, 25}));
  EXPECT_EQ(r.GetRectPageNumero(9), TRectImp{});
  r.Vider();
  EXPECT_EQ(r.Count(), 0);
  EXPECT_EQ(r.GetRectPageNumero(3), TRectImp{});
}

class ImpressionBlocQt : public essai::TEssaiQt {
 protected:
  void SetUp() override { ConvertisseurUnitesCourant = &FConvertisseur; }
  void TearDown() override { ConvertisseurUnitesCourant = nullptr; }
  TConvertisseurUnitesImp FConvertisseur{{96, 96}, {96, 96}};
};

TEST_F(ImpressionBlocQt, LargeurTexteDesNumeros) {
  essai::TCanvasMesureFixe c;  // half the font height per character
  c.SetHauteurPolice(-33);
  TReservationRectsNumeroPage r;  // 8 picas at 96 dpi: 11 pixels, 5 a character
  const int32_t h = r.Police().TailleSouhaiteeEnPixels(0);
  EXPECT_EQ(r.LargeurTexteEnPixels(c), static_cast<int32_t>(std::string("Page 99/99").size()) * (h / 2));
  r.LibellePage = false;
  EXPECT_EQ(r.LargeurTexteEnPixels(c), 5 * (h / 2));
  r.AvecPageTotale = false;
  EXPECT_EQ(r.LargeurTexteEnPixels(c), 2 * (h / 2));
  EXPECT_EQ(c.HauteurPolice(), -33);  // restored
}

TEST_F(ImpressionBlocQt, EncadrerDansLeBloc) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  TCanvasImp canvas(&peintre);
  TBlocImpression b;
  b.Reset(&canvas, {20, 20, 120, 120});
  try {
    b.EncadrerRect({20, 20, 121, 120}, Trait(TypeTraitCellule::impTraitCadre));
    ADD_FAILURE() << "no error";
  } catch (const EExceptionImpressionAnnoncee& e) {
    EXPECT_EQ(e.Message(), LireChaine(ImpressionBloc_RS_ZoneImpressionInsuffisante));
    EXPECT_NE(e.Message().find("zone d'impression"), std::string::npos);
  }
  EXPECT_NO_THROW(b.EncadrerRect({0, 0, 300, 300}, 0));
  b.EncadrerRect({20, 20, 120, 120}, Trait(TypeTraitCellule::impTraitGauche));
  b.PeindreRect({60, 60, 80, 80}, 0x0000FF);  // red
  peintre.end();
  EXPECT_EQ(image.pixel(20, 70), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(119, 70), qRgb(255, 255, 255));  // the right side was not asked
  EXPECT_EQ(image.pixel(70, 70), qRgb(255, 0, 0));
  // The refused frame and the empty one drew nothing.
  EXPECT_EQ(image.pixel(70, 20), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace korvo
