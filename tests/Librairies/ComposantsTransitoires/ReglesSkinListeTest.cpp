// The skinned list's rules without Qt: its layout for each combination of panels and sort bar, the widths it
// answers, the level colours, the side panels' limits, steps, thumb targets and button layouts, and the sort
// cursors' conversions and column replacement.
#include <gtest/gtest.h>

#include <vector>

#include "Librairies/ComposantsTransitoires/ReglesSkinListe.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"

namespace korvo {
namespace {

TTailleListe Tailles(std::vector<int32_t> ATailles) {
  return [t = std::move(ATailles)](int32_t i) { return t.at(static_cast<size_t>(i)); };
}

TEST(ReglesSkinListe, DispositionParCombinaison) {
  struct Cas {
    bool V, H, T;
    TDispositionSkinListe Attendu;
  };
  // A list of 300 x 200.
  const Cas cas[] = {
      {false, false, false, {{1, 1, 298, 0}, {300, 0, 0, 200}, {0, 200, 300, 0}, {1, 1, 298, 198}}},
      {true, false, false, {{1, 1, 298, 0}, {283, 0, 17, 200}, {0, 200, 283, 0}, {1, 1, 282, 198}}},
      {false, true, false, {{1, 1, 298, 0}, {300, 0, 0, 183}, {0, 183, 300, 17}, {1, 1, 298, 182}}},
      {true, true, false, {{1, 1, 298, 0}, {283, 0, 17, 183}, {0, 183, 283, 17}, {1, 1, 282, 182}}},
      {false, false, true, {{1, 1, 298, 13}, {300, 14, 0, 186}, {0, 200, 300, 0}, {1, 15, 298, 184}}},
      {true, true, true, {{1, 1, 298, 13}, {283, 14, 17, 169}, {0, 183, 283, 17}, {1, 15, 282, 168}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.V << c.H << c.T);
    EXPECT_EQ(DisposerSkinListe(300, 200, c.V, c.H, c.T, c.T ? 14 : 0), c.Attendu);
  }
}

TEST(ReglesSkinListe, LargeursEtHauteursTotales) {
  // No column: 1 + (17 or 1) + 4 with a single border.
  EXPECT_EQ(LargeurTotaleColonnesListe(Tailles({}), 0, 1, 17, true), 1 + 17 + 4);
  EXPECT_EQ(LargeurTotaleColonnesListe(Tailles({}), 0, 1, 0, false), 1 + 1);
  // 100, 80, 60 with lines of 1 and the vertical panel: 1 + 240 + 2 + 17.
  EXPECT_EQ(LargeurTotaleColonnesListe(Tailles({100, 80, 60}), 3, 1, 17, false), 260);
  EXPECT_EQ(HauteurTotaleLignesListe(Tailles({20, 18, 18}), 3, 1, 14, 17, false), 1 + 56 + 2 + 14 + 17);
}

TEST(ReglesSkinListe, CouleursNiveaux) {
  const TJeuxCouleurs j = JeuCouleurs(5);
  // Reference 3: d = 3 - row.
  const std::pair<int32_t, TColor> cas[] = {{4, j.CouleurLight},  {3, j.CouleurLight},  {2, j.CouleurClaire},
                                            {1, j.CouleurMoyen2}, {0, j.CouleurFoncee}, {-1, j.CouleurSombre},
                                            {-2, 0x00FFFFFF},     {5, 0x00FFFFFF}};
  for (const auto& [ligne, couleur] : cas) EXPECT_EQ(CouleurNiveauListe(j, ligne, 3, 0), couleur) << ligne;
  // -1 stands for the number of levels.
  EXPECT_EQ(CouleurNiveauListe(j, 1, -1, 3), j.CouleurMoyen2);
}

TEST(ReglesSkinListe, LimitesHautGauche) {
  // Columns 0 (fixed, 20), 1..4 of 50, right fixed 5 of 30; client 150, lines 1.
  const TTailleListe l = Tailles({20, 50, 50, 50, 50, 30});
  // 150 - 1 - 31 = 118; from column 4: 67 (>= 21), 16 (< 21): left column at most 4.
  EXPECT_EQ(ColonneGaucheMaxListe(l, 6, 1, 1, 1, 150, 21), 4);
  // Without right fixed columns: 149, 98, 47, -4: 3.
  EXPECT_EQ(ColonneGaucheMaxListe(Tailles({20, 50, 50, 50, 50}), 5, 1, 0, 1, 150, 21), 3);
  // Nothing fits: the last scrolling column.
  EXPECT_EQ(ColonneGaucheMaxListe(Tailles({20, 500}), 2, 1, 0, 1, 100, 21), 1);
  // Rows of 19 + 1 below a title of 20, client 100: 101 - 20 × k >= 20 for k <= 4.
  EXPECT_EQ(LigneHautMaxListe([](int32_t) { return 19; }, 11, 1, 1, 100, 20), 7);
}

TEST(ReglesSkinListe, PasEtPouce) {
  // Range 1..100, page 30: the thumb at 71 reaches the end.
  EXPECT_TRUE(DefilementPermisListe(TCodeDefilement::PageDown, 70, 30, 100));
  EXPECT_FALSE(DefilementPermisListe(TCodeDefilement::PageDown, 71, 30, 100));
  EXPECT_FALSE(DefilementPermisListe(TCodeDefilement::PageUp, 71, 30, 100));
  EXPECT_FALSE(DefilementPermisListe(TCodeDefilement::LineDown, 71, 30, 100));
  EXPECT_TRUE(DefilementPermisListe(TCodeDefilement::LineUp, 71, 30, 100));
  // A page covering the range lets nothing pass.
  EXPECT_FALSE(DefilementPermisListe(TCodeDefilement::LineUp, 1, 100, 100));
  EXPECT_EQ(PouceDefilementListe(true, 42, 30, 100), 42);
  EXPECT_EQ(PouceDefilementListe(false, 35, 30, 100), 16383);
  EXPECT_EQ(PouceDefilementListe(false, 100, 30, 100), 32767);
  // Columns 1.. of 50 + 1 after one fixed: edges at 52, 103, 154.
  const TTailleListe l = Tailles({20, 50, 50, 50});
  EXPECT_EQ(CibleGlissementListe(l, 1, 4, 1, 1, 100, 153), 1);
  EXPECT_EQ(CibleGlissementListe(l, 1, 4, 1, 60, 100, 153), 2);
  // At the end of the range (153 - 100 + 1) the next column.
  EXPECT_EQ(CibleGlissementListe(l, 1, 4, 1, 54, 100, 153), 3);
  EXPECT_EQ(CibleGlissementListe(l, 1, 4, 1, 200, 100, 153), 4);
  EXPECT_EQ(PositionAscenseurListe(l, 1, 3, 1), 1 + 51 + 51);
}

TEST(ReglesSkinListe, BoutonsDuPanneauVertical) {
  TElementsPanneauV e;
  e.Cle = e.Crayon = e.Stat = true;
  e.Niveaux[5] = e.Niveaux[0] = e.Niveaux[1] = true;
  e.NombreAjoutes = 1;
  e.Copier = e.Barre = true;
  const TDispositionPanneauV d = DisposerPanneauVListe(17, 300, e);
  EXPECT_EQ(d.Cle, (TBornesListe{1, 1, 15, 15}));
  EXPECT_EQ(d.Crayon, (TBornesListe{1, 20, 15, 15}));
  EXPECT_EQ(d.Stat, (TBornesListe{1, 39, 15, 15}));
  // The no-accumulation button first, then level slots 1 and 0 (captions 1 and 2 of two levels).
  EXPECT_EQ(d.Niveaux[5], (TBornesListe{1, 58, 15, 15}));
  EXPECT_EQ(d.Niveaux[1], (TBornesListe{1, 74, 15, 15}));
  EXPECT_EQ(d.Niveaux[0], (TBornesListe{1, 90, 15, 15}));
  ASSERT_EQ(d.Ajoutes.size(), 1u);
  EXPECT_EQ(d.Ajoutes[0], (TBornesListe{1, 109, 15, 15}));
  EXPECT_EQ(d.Copier, (TBornesListe{1, 125, 15, 15}));
  EXPECT_EQ(d.Barre, (TBornesListe{0, 143, 16, 156}));
  // The copy button alone.
  TElementsPanneauV seul;
  seul.Copier = true;
  EXPECT_EQ(DisposerPanneauVListe(17, 100, seul).Copier, (TBornesListe{1, 1, 15, 15}));
}

TEST(ReglesSkinListe, PanneauHorizontal) {
  const TDispositionPanneauH d = DisposerPanneauHListe(283, 17, 20, 50, 1, true);
  EXPECT_EQ(d.Selection, (TBornesListe{1, 1, 20, 15}));
  EXPECT_EQ(d.Extraction, (TBornesListe{22, 1, 50, 15}));
  EXPECT_EQ(d.Ajoutes.at(0), (TBornesListe{73, 1, 15, 15}));
  EXPECT_EQ(d.Barre, (TBornesListe{88, 0, 194, 16}));
  const TDispositionPanneauH seul = DisposerPanneauHListe(283, 17, -1, -1, 0, true);
  EXPECT_EQ(seul.Barre, (TBornesListe{0, 0, 282, 16}));
}

TEST(ReglesSkinListe, CurseursTri) {
  // Fixed columns 40 wide; first scrolling column at 41, left column at 141.
  EXPECT_EQ(PositionVisibleTri(20, 40, 41, 141), 20);
  EXPECT_EQ(PositionVisibleTri(241, 40, 41, 141), 141);
  EXPECT_EQ(PositionNonDefileeTri(141, 40, 41, 141), 241);
  EXPECT_EQ(GaucheCurseurTri(100, 60, 9), 125);
  EXPECT_EQ(GaucheCurseurTri(100, 8, 9), 100);
  // Ranks 1..4 hold columns 4, 3, 2, 1; column 3 (rank 2) hidden: rank 1 (column 4) on the left.
  const auto numParRang = [](int32_t r) { return 5 - r; };
  EXPECT_EQ(ColonneTriQualifiee(
                3, 2, 4, numParRang, [](int32_t n) { return n != 3; }, 0),
            4);
  // Nothing on the left: the nearest on the right.
  EXPECT_EQ(ColonneTriQualifiee(
                4, 1, 4, numParRang, [](int32_t n) { return n < 3; }, 0),
            2);
  // None qualifies: the column kept.
  EXPECT_EQ(ColonneTriQualifiee(
                4, 1, 4, numParRang, [](int32_t) { return false; }, 2),
            2);
  bool g = false;
  bool d = false;
  EXPECT_EQ(BornerCurseurTri(3, 9, 200, 30, true, g, d), 5);
  EXPECT_TRUE(g);
  EXPECT_EQ(BornerCurseurTri(190, 9, 200, 30, true, g, d), 4 + 170 - 1);
  EXPECT_TRUE(d);
  EXPECT_EQ(BornerCurseurTri(190, 9, 200, 30, false, g, d), 4 + 170);
  EXPECT_EQ(BornerCurseurTri(100, 9, 200, 30, false, g, d), 100);
  EXPECT_FALSE(g || d);
}

}  // namespace
}  // namespace korvo
