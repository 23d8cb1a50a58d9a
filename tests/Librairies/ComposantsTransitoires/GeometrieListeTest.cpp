// The grid's geometry and extent tables without a QApplication: the limits of the tables, cell rectangles of fixed,
// scrolling and right fixed cells with line widths 0 and 1, a single border and a vertical scroll bar, the
// drawing information, the scroll-position mapping, and a million rows placed by arithmetic.
#include <gtest/gtest.h>

#include "Librairies/ComposantsTransitoires/EtenduesListe.h"
#include "Librairies/ComposantsTransitoires/GeometrieListe.h"

namespace korvo {
namespace {

std::string MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EInvalidListOperation& e) {
    return e.Message();
  }
  return "";
}

TEST(EtenduesListe, LimitesEtDeplacements) {
  TEtenduesListe t;
  EXPECT_FALSE(t.Existe());
  EXPECT_EQ(t.Valeur(3, 64), 64);
  t.Definir(2, 10, 6, 64);
  EXPECT_EQ(t.Brut(), (std::vector<int32_t>{6, 64, 64, 10, 64, 64, 64}));
  EXPECT_EQ(t.Valeur(6, 64), 64);
  EXPECT_EQ(MessageDe([&] { t.InsererOuSupprimer(5, -3, 6, 64); }), "Trop de lignes ou colonnes supprimées");
  EXPECT_EQ(MessageDe([&] { t.InsererOuSupprimer(-1, 1, 6, 64); }), "Index de grille hors limites");
  EXPECT_EQ(MessageDe([&] { t.InsererOuSupprimer(7, 1, 6, 64); }), "Index de grille hors limites");
  EXPECT_EQ(MessageDe([&] { t.InsererOuSupprimer(0, kNombreMaxEtendues, 6, 64); }),
            "Grille trop grande pour l'opération");
  // Nothing changed by the failures.
  EXPECT_EQ(t.Nombre(), 6);
  t.InsererOuSupprimer(1, 2, 6, 7);
  EXPECT_EQ(t.Brut(), (std::vector<int32_t>{8, 64, 7, 7, 64, 10, 64, 64, 64}));
  t.InsererOuSupprimer(1, -3, 8, 7);
  EXPECT_EQ(t.Brut(), (std::vector<int32_t>{5, 64, 10, 64, 64, 64}));
  t.Definir(4, 1, 5, 64);
  t.Deplacer(1, 4);
  EXPECT_EQ(t.Brut(), (std::vector<int32_t>{5, 64, 64, 64, 1, 10}));
  t.Deplacer(4, 0);
  EXPECT_EQ(t.Brut(), (std::vector<int32_t>{5, 10, 64, 64, 64, 1}));
  t.Redimensionner(2, 3);
  EXPECT_EQ(t.Brut(), (std::vector<int32_t>{2, 10, 64}));
}

// Five columns of 50, two fixed rows of 20 over 100 rows, one fixed column, one right fixed column; a control of
// 300 × 200 with a single border and a 16-pixel vertical scroll bar: client 280 × 196.
TParametresGeometrieListe Grille(int32_t ALigne) {
  TParametresGeometrieListe p;
  p.ColCount = 6;
  p.RowCount = 100;
  p.FixedCols = 1;
  p.FixedRows = 2;
  p.RightFixedCols = 1;
  p.DefaultColWidth = 50;
  p.DefaultRowHeight = 20;
  p.ListLineWidth = ALigne;
  p.HautGauche = {1, 2};
  p.LargeurControle = 300;
  p.LargeurClient = 280;
  p.HauteurClient = 196;
  p.BordureSimple = true;
  p.LargeurBarreVerticale = 16;
  return p;
}

TRectControle R(int l = 0, int t = 0, int r = 0, int b = 0) { return TRectControle{l, t, r, b}; }

TEST(GeometrieListe, RectanglesDesCellules) {
  struct TCas {
    int32_t Ligne;
    int32_t Col;
    int32_t Row;
    TRectControle Attendu;
  };
  const TCas cas[] = {
      // Line width 1: fixed column 0..50, scrolling from 51, right fixed from 280 - 51 = 229.
      {1, 0, 0, R(0, 0, 50, 20)},
      {1, 0, 2, R(0, 42, 50, 62)},
      {1, 1, 1, R(51, 21, 101, 41)},
      {1, 2, 3, R(102, 63, 152, 83)},
      {1, 5, 0, R(229, 0, 279, 20)},
      {1, 5, 4, R(229, 84, 279, 104)},
      // A row cut by the client area, one below it, a column cut by the right fixed one.
      {1, 1, 9, R(51, 189, 101, 196)},
      {1, 1, 10, R()},
      {1, 4, 2, R(204, 42, 254, 62)},
      // Line width 0.
      {0, 1, 2, R(50, 40, 100, 60)},
      {0, 5, 2, R(230, 40, 280, 60)},
      {0, 3, 5, R(150, 100, 200, 120)},
  };
  for (const TCas& c : cas) {
    const TGeometrieListe g(Grille(c.Ligne));
    EXPECT_EQ(g.RectangleCellule(c.Col, c.Row), c.Attendu) << c.Ligne << " " << c.Col << "," << c.Row;
  }
  TParametresGeometrieListe p = Grille(1);
  p.HautGauche = {2, 50};
  const TGeometrieListe g(p);
  EXPECT_EQ(g.RectangleCellule(1, 50), R());
  EXPECT_EQ(g.RectangleCellule(2, 49), R());
  EXPECT_EQ(g.RectangleCellule(2, 50), R(51, 42, 101, 62));
  EXPECT_EQ(g.RectangleCellule(2, 50, true), R(51, 42, 102, 63));
  EXPECT_EQ(g.RectangleCellules(2, 50, 3, 51), R(51, 42, 152, 83));
  EXPECT_EQ(g.CelluleSousPoint(60, 45), (TListCoord{2, 50}));
  EXPECT_EQ(g.CelluleSousPoint(10, 10), (TListCoord{0, 0}));
  EXPECT_EQ(g.CelluleSousPoint(240, 70), (TListCoord{5, 51}));
  EXPECT_EQ(g.CelluleSousPoint(500, 70), (TListCoord{-1, -1}));
}

TEST(GeometrieListe, InfosDessinEtBornes) {
  const TGeometrieListe g(Grille(1));
  TypeInfosDessinListe attendu;
  attendu.LargeurLigneV = attendu.LargeurLigneH = 1;
  attendu.LargeurFixe = 51;
  attendu.HauteurFixe = attendu.HauteurFixe2 = 42;
  // Columns 1 to 3 end at 204 within the right limit 229; column 4 is cut.
  attendu.LimiteGrilleH = 280;
  attendu.LimiteGrilleV = 196;
  attendu.LimiteDroite = 229;
  attendu.HauteurClient = 196;
  attendu.LargeurClient = 280;
  attendu.DerniereColonneEntiere = 3;
  attendu.BordDerniereColonne = 204;
  // (196 + 1 - 42) / 21 = 7 rows: 2 to 8, ending at 189.
  attendu.DerniereLigneEntiere = 8;
  attendu.BordDerniereLigne = 189;
  EXPECT_EQ(g.Infos(), attendu);
  EXPECT_EQ(g.LigneHautMax(), 93);
  EXPECT_EQ(g.ColonneGaucheMax(), 2);
  // The skin adds a line to the usable width; no border and no scroll bar give the control's width.
  TParametresGeometrieListe p = Grille(1);
  p.BordureSimple = false;
  p.LargeurBarreVerticale = 0;
  p.AvecSkin = true;
  EXPECT_EQ(TGeometrieListe(p).Infos().LimiteDroite, 301 - 51);
  // The regions: corner, fixed rows, fixed column, data, right fixed in the fixed rows and over the rows.
  const TRegionListe donnees = g.Region(3);
  EXPECT_EQ(donnees.Zone, R(51, 42, 229, 196));
  EXPECT_EQ(donnees.PremiereColonne, 1);
  EXPECT_EQ(donnees.FinColonnes, 5);
  EXPECT_FALSE(donnees.Fixe);
  EXPECT_EQ(g.Region(5).Zone, R(229, 42, 280, 196));
  EXPECT_EQ(g.Region(5).PremiereColonne, 5);
  EXPECT_EQ(g.Region(0).Zone, R(0, 0, 51, 42));
}

TEST(GeometrieListe, PositionDefilement) {
  struct TCas {
    int32_t Valeur;
    int32_t Min;
    int32_t Max;
    int32_t Position;
  };
  const TCas cas[] = {{1, 1, 1, 0},          {1, 1, 101, 0},     {101, 1, 101, 32767},
                      {51, 1, 101, 16383},   {2, 1, 1000001, 0}, {1000001, 1, 1000001, 32767},
                      {-500, 1, 101, -32767}};
  for (const TCas& c : cas) EXPECT_EQ(PositionDefilement(c.Valeur, c.Min, c.Max), c.Position) << c.Valeur;
  EXPECT_EQ(ValeurDefilement(0, 1, 101), 1);
  EXPECT_EQ(ValeurDefilement(32767, 1, 101), 101);
  EXPECT_EQ(ValeurDefilement(16383, 1, 101), 50);
  EXPECT_EQ(ValeurDefilement(32767, 1, 1000001), 1000001);
}

TEST(GeometrieListe, MillionDeLignesParArithmetique) {
  TParametresGeometrieListe p = Grille(1);
  p.RowCount = 1000002;
  p.HautGauche = {1, 999990};
  const TGeometrieListe g(p);
  EXPECT_EQ(g.LigneHautMax(), 1000002 - 7);
  EXPECT_EQ(g.Infos().DerniereLigneEntiere, 999996);
  EXPECT_EQ(g.RectangleCellule(1, 999991), R(51, 63, 101, 83));
  EXPECT_EQ(g.CelluleSousPoint(60, 64), (TListCoord{1, 999991}));
  // The same place with a height table (walked over the visible rows only).
  TEtenduesListe hauteurs;
  hauteurs.Definir(0, 20, p.RowCount, 20);
  p.Hauteurs = &hauteurs;
  EXPECT_EQ(TGeometrieListe(p).RectangleCellule(1, 999991), R(51, 63, 101, 83));
  EXPECT_EQ(TGeometrieListe(p).LigneHautMax(), 1000002 - 7);
}

}  // namespace
}  // namespace korvo
