// The owner-drawn grid offscreen: row feeding by region (counted), the limits of counts and extents with their
// texts, options and colours, the creation row and its captions, the two text-drawing functions, a failing cell at
// paint time, and scrolling by pages.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "GrilleEssai.h"

namespace korvo {
namespace {

class Grille : public essai::TEssaiQt {};

std::string MessageErreurListe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EInvalidListOperation& e) {
    return e.Message();
  }
  return "";
}

TEST_F(Grille, SansLigneFixeChaqueLigneEstAlimentee) {
  essai::TGrilleEssai g;
  g.resize(200, 104);  // client 196 × 100: rows at 0, 20, 40, 60 and 80
  g.SetColCount(3);
  g.SetFixedCols(0);
  g.SetFixedRows(0);
  g.SetRowCount(10);
  g.Journal.clear();
  g.Peindre();
  EXPECT_EQ(g.Journal, (std::vector<std::string>{"S", "P0,0", "A0,1", "A0,2", "A0,3", "A0,4", "R"}));
}

TEST_F(Grille, ColonnesFixesGaucheEtDroiteTroisSequences) {
  essai::TGrilleEssai g;
  g.resize(300, 84);  // client 296 × 80: the fixed row and three data rows
  g.SetColCount(5);
  g.SetRowCount(50);
  g.SetRightFixedCols(1);
  g.Journal.clear();
  g.Peindre();
  const std::vector<std::string> region = {"S", "P0,1", "A0,2", "A0,3", "R"};
  std::vector<std::string> attendu = region;
  for (const char* c : {"1", "4"}) {
    attendu.insert(attendu.end(),
                   {"S", std::string("P") + c + ",1", std::string("A") + c + ",2", std::string("A") + c + ",3", "R"});
  }
  EXPECT_EQ(g.Journal, attendu);
  // One positioning per painted row of each region: 3 × 3.
  const auto positionnements = std::count_if(g.Journal.begin(), g.Journal.end(),
                                             [](const std::string& e) { return e[0] == 'P' || e[0] == 'A'; });
  EXPECT_EQ(positionnements, 9);
}

class TGrilleDefaillante : public essai::TGrilleEssai {
 public:
  void DimensionsChangees(int32_t, int32_t) override {
    if (Echouer) throw Exception("refus");
  }
  bool Echouer = false;
};

TEST_F(Grille, LimitesDesComptesEtDesEtendues) {
  TGrilleDefaillante g;
  g.SetColCount(6);
  g.SetRowCount(6);
  g.SetDefaultMinColWidth(5);
  g.SetColWidths(2, 2);
  EXPECT_EQ(g.GetColWidths(2), 5);
  EXPECT_EQ(g.GetColWidths(9), g.DefaultColWidth());
  EXPECT_EQ(MessageErreurListe([&] { g.SetColWidths(6, 10); }), "Indice de grille hors limites");
  EXPECT_EQ(MessageErreurListe([&] { g.SetFixedCols(g.ColCount()); }),
            "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(MessageErreurListe([&] { g.SetFixedRows(7); }),
            "Le nombre de lignes fixes doit être inférieur au nombre de lignes");
  EXPECT_EQ(MessageErreurListe([&] { g.SetFixedRows(-1); }), "Indice de grille hors limites");
  EXPECT_EQ(MessageErreurListe([&] { g.InsererOuSupprimer(5, -3, true); }), "Trop de lignes ou colonnes supprimées");
  EXPECT_EQ(MessageErreurListe([&] { g.InsererOuSupprimer(-1, 1, true); }), "Index de grille hors limites");
  EXPECT_EQ(MessageErreurListe([&] { g.SetRowCount(134217726); }), "Grille trop grande pour l'opération");
  EXPECT_EQ(g.RowCount(), 6);
  g.InsererOuSupprimer(1, 2, false);
  EXPECT_EQ(g.ColCount(), 8);
  EXPECT_EQ(g.GetColWidths(4), 5);
  // A failed count change puts both counts and the tables back.
  g.Echouer = true;
  EXPECT_THROW(g.SetColCount(12), Exception);
  EXPECT_EQ(g.ColCount(), 8);
  EXPECT_EQ(g.RowCount(), 6);
  g.SetColWidths(7, 30);
  EXPECT_EQ(g.GetColWidths(7), 30);
  EXPECT_EQ(g.GetColWidths(8), g.DefaultColWidth());
  // ColCount 0 drops the fixed columns.
  g.Echouer = false;
  g.SetColCount(0);
  EXPECT_EQ(g.FixedCols(), 0);
}

TEST_F(Grille, RedimensionnementsEtDefauts) {
  essai::TGrilleEssai g;
  int changements = 0;
  g.OnRowCountChanged = [&](TVeskDrawAbstractList*) { ++changements; };
  g.SetRowCount(5);
  EXPECT_EQ(changements, 1);  // also when the count stays
  g.SetRowCount(-3);
  EXPECT_EQ(g.RowCount(), 1);
  EXPECT_EQ(g.FixedRows(), 1);
  g.SetRowCount(8);
  g.SetColCount(-2);
  EXPECT_EQ(g.ColCount(), 1);
  EXPECT_EQ(g.FixedCols(), 0);
  g.SetColCount(6);
  g.SetFixedCols(2);
  g.SetRightFixedCols(2);
  g.SetColCount(4);
  EXPECT_EQ(g.RightFixedCols(), 0);
  EXPECT_EQ(g.FixedCols(), 2);
  EXPECT_EQ(g.HautGauche(), (TListCoord{2, 1}));
  // The defaults discard the tables; a new minimum raises the default and the entries below it.
  g.SetColWidths(3, 30);
  g.SetRowHeights(2, 40);
  g.SetDefaultColWidth(50);
  g.SetDefaultRowHeight(15);
  EXPECT_EQ(g.GetColWidths(3), 50);
  EXPECT_EQ(g.GetRowHeights(2), 15);
  g.SetColWidths(1, 12);
  g.SetDefaultMinColWidth(20);
  EXPECT_EQ(g.GetColWidths(1), 20);
  EXPECT_EQ(g.GetColWidths(0), 50);
  g.SetDefaultColWidth(8);
  EXPECT_EQ(g.DefaultColWidth(), 20);
  // Tab stops are true until set; rows inserted before the current cell move it.
  EXPECT_TRUE(g.GetTabStops(2));
  g.SetTabStops(2, false);
  EXPECT_FALSE(g.GetTabStops(2));
  g.SetCelluleCourante({2, 5});
  g.InsererOuSupprimer(3, 2, true);
  EXPECT_EQ(g.RowCount(), 10);
  EXPECT_EQ(g.CelluleCourante(), (TListCoord{2, 7}));
  g.InsererOuSupprimer(1, -1, false);
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_FALSE(g.GetTabStops(1));
}

TEST_F(Grille, OptionsEtCouleurs) {
  essai::TGrilleEssai g;
  EXPECT_EQ(kOptionsListeDefaut.Valeur(), 2079);
  EXPECT_EQ(g.Options().Valeur(), 2079);
  g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::SansSelection});
  EXPECT_FALSE(g.VeskOptions().Contient(TVeskOption::AvecMultiSelec));
  g.SetFixedRows(0);
  g.SetVeskOptions({TVeskOption::AvecCreation});
  EXPECT_EQ(g.FixedRows(), 1);
  // Lines darker on a grey grid; the skin's setters store only under the skin.
  EXPECT_EQ(g.GetCouleurLignes(), 0xC0C0C0);
  g.SetColor(0xC0C0C0);
  EXPECT_EQ(g.GetCouleurLignes(), 0x808080);
  g.SetCouleurLignes(0x123456);
  EXPECT_EQ(g.GetCouleurLignes(), 0x808080);
  g.SetAvecSkin(true);
  g.SetCouleurLignes(0x123456);
  EXPECT_EQ(g.GetCouleurLignes(), 0x123456);
  g.SetAvecSkin(false);
  g.resize(200, 104);
  g.SetVeskOptions({});
  const QImage image = g.Peindre();
  // The vertical line after data column 1 (x = 65 + 64 in the client, 2 of border).
  EXPECT_EQ(image.pixelColor(2 + 129, 2 + 50), QColor(0x80, 0x80, 0x80));
}

// Keeps the texts drawn through it and draws them, so that they are measured.
class TCanvasTextes : public TCanvasListe {
 public:
  using TCanvasListe::TCanvasListe;
  void TexteTransparent(const QRect& r, const QString& t, int f) override {
    Textes.push_back(t.toStdString());
    TCanvasListe::TexteTransparent(r, t, f);
  }
  std::vector<std::string> Textes;
};

TEST_F(Grille, LigneDeCreationEtSesLegendes) {
  essai::TGrilleEssai g;
  g.resize(200, 104);
  g.SetColCount(3);
  g.SetRowCount(5);
  g.SetFixedRows(2);
  g.SetAvecSkin(true);
  g.SetVeskOptions({TVeskOption::AvecCreation});
  g.SetCreateColor(0x00FFFF80);
  // Both captions empty: the creation row (row 1, y 20..38) shows its colour only.
  QImage image = g.Peindre();
  const QColor creation = CouleurQt(0x00FFFF80);
  for (int x = 2 + 66; x < 2 + 128; ++x)
    for (int y = 2 + 21; y < 2 + 38; ++y) ASSERT_EQ(image.pixelColor(x, y), creation) << x << "," << y;
  // A long caption that does not fit gives way to the short one, drawn even when it does not fit either.
  QImage tampon(400, 200, QImage::Format_RGB32);
  QPainter peintre(&tampon);
  TCanvasTextes enregistre(&peintre);
  g.SetCanvasSubstitut(&enregistre);
  g.TexteCreationLong = std::string(80, 'L');
  g.TexteCreationCourt = std::string(60, 'c');
  g.grab();
  EXPECT_EQ(enregistre.Textes, (std::vector<std::string>{"< " + std::string(60, 'c') + " >"}));
  enregistre.Textes.clear();
  g.TexteCreationLong = "Créer";
  g.grab();
  EXPECT_EQ(enregistre.Textes, (std::vector<std::string>{"< Créer >"}));
  g.SetCanvasSubstitut(nullptr);
}

// Counts what is drawn on it.
class TCanvasCompteur : public TCanvasListe {
 public:
  using TCanvasListe::TCanvasListe;
  void FillRect(const QRect& r) override { Remplissages.push_back(r); }
  void TextRect(const QRect& r, const QString& t, int) override {
    Textes.push_back(t.toStdString());
    Rectangles.push_back(r);
    Couleurs.push_back(CouleurPolice);
  }
  std::vector<QRect> Remplissages;
  std::vector<std::string> Textes;
  std::vector<QRect> Rectangles;
  std::vector<TColor> Couleurs;
};

TEST_F(Grille, TexteCentreMultiligne) {
  TCanvasCompteur vide;
  DessinerTexteCentreMultiligne(vide, QRect(0, 0, 100, 40), "", true);
  EXPECT_EQ(vide.Remplissages.size(), 1u);
  EXPECT_TRUE(vide.Textes.empty());
  // Disabled: embossed, first one pixel right and down in the highlight colour, then in the shadow colour.
  QImage fond(100, 40, QImage::Format_RGB32);
  QPainter peintreFond(&fond);
  TCanvasCompteur inactif(&peintreFond);
  inactif.CouleurPolice = 0x112233;
  DessinerTexteCentreMultiligne(inactif, QRect(0, 0, 100, 40), "Titre", false);
  ASSERT_EQ(inactif.Textes.size(), 2u);
  EXPECT_EQ(inactif.Couleurs, (std::vector<TColor>{clBtnHighlight, clBtnShadow}));
  EXPECT_EQ(inactif.Rectangles[0], inactif.Rectangles[1].translated(1, 1));
  EXPECT_EQ(inactif.CouleurPolice, 0x112233);
  // Recorded (no painter), the disabled text is kept once.
  TCanvasCompteur enregistre;
  DessinerTexteCentreMultiligne(enregistre, QRect(0, 0, 100, 40), "Titre", false);
  EXPECT_EQ(enregistre.Textes, (std::vector<std::string>{"Titre"}));
  // Drawn on an image, the text is centred (some dark pixels in the middle, none at the edges).
  QImage image(100, 40, QImage::Format_RGB32);
  QPainter p(&image);
  TCanvasListe c(&p);
  c.CouleurBrosse = 0xFFFFFF;
  DessinerTexteCentreMultiligne(c, QRect(0, 0, 100, 40), "Titre", true);
  p.end();
  bool sombreAuCentre = false;
  for (int x = 30; x < 70; ++x) sombreAuCentre |= image.pixelColor(x, 20).lightness() < 128;
  EXPECT_TRUE(sombreAuCentre);
  EXPECT_EQ(image.pixelColor(2, 20), QColor(Qt::white));
}

TEST_F(Grille, CelluleEnEchecResteRempliePeintureContinue) {
  essai::TGrilleEssai g;
  g.resize(200, 104);
  g.SetColCount(3);
  g.SetRowCount(5);
  int appels = 0;
  g.OnDrawCell = [&](TVeskDrawAbstractList*, int32_t ACol, int32_t ARow, QRect&, TListVeskDrawState) {
    ++appels;
    if (ACol == 1 && ARow == 2) throw Exception("cellule en échec");
  };
  g.SetColor(0x00FFFFFF);
  const QImage image = g.Peindre();
  EXPECT_EQ(appels, 15);
  // Filled with the data colour, and the feeding closed.
  EXPECT_EQ(image.pixelColor(2 + 65 + 10, 2 + 40 + 10), QColor(Qt::white));
  EXPECT_EQ(g.Journal.back(), "R");
}

TEST_F(Grille, DefilementParPages) {
  essai::TGrilleEssai g;
  g.resize(200, 104);  // four data rows fully visible under the fixed row
  g.SetColCount(3);
  g.DefinirNombreLignesDonnees(1000000, 0, 0);
  EXPECT_EQ(g.RowCount(), 1000001);
  g.show();
  g.DefilerPage(true);
  EXPECT_EQ(g.LigneHaut(), 5);
  g.DefilerPage(true);
  EXPECT_EQ(g.LigneHaut(), 9);
  g.DefilerPage(false);
  EXPECT_EQ(g.LigneHaut(), 5);
  g.SetLigneHaut(2000000);
  EXPECT_EQ(g.LigneHaut(), 1000001 - 4);
  g.Journal.clear();
  g.Peindre();
  // Two regions hold data rows (the fixed column and the data cells): each S, four positionings and R.
  EXPECT_EQ(g.Journal.size(), 12u);
  // Data row 1000000 is the last one fed.
  EXPECT_EQ(g.Journal[g.Journal.size() - 2], "A1,1000000");
  g.DefinirNombreLignesDonnees(10, 0, 3);
  EXPECT_EQ(g.LigneHaut(), 3);
}

}  // namespace
}  // namespace korvo
