// The buttons' and check boxes' layout and state rules, without a QApplication: state slices, charter widths,
// alignment groups, glyph and caption corners, glyph numbers, check-box states, sizes and geometry.
#include <gtest/gtest.h>

#include <vector>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"

namespace korvo {
namespace {

TEST(ReglesControles, PlacesDuBandeau) {
  struct Cas {
    bool inactif, presse, bas, survole;
    int place;
  };
  const std::vector<Cas> cas = {{false, false, false, false, 0}, {true, false, true, true, 1},
                                {true, true, false, false, 1},   {false, true, false, false, 2},
                                {false, false, true, false, 3},  {false, true, true, false, 3},
                                {false, false, false, true, 4},  {false, false, true, true, 5}};
  for (const Cas& c : cas)
    EXPECT_EQ(PlaceEtatBoutonImage(c.inactif, c.presse, c.bas, c.survole), c.place)
        << c.inactif << c.presse << c.bas << c.survole;
}

TEST(ReglesControles, LargeurCharteEtGroupes) {
  EXPECT_EQ(LargeurBoutonCharte(25, 40), 75);
  EXPECT_EQ(LargeurBoutonCharte(26, 100), 160);
  EXPECT_EQ(LargeurBoutonCharte(25, 100), 130);
  EXPECT_EQ(LargeurBoutonCharte(0, 0), 75);

  // The middle of three right-packed buttons grew from 75 to 110 keeping its right edge (175 → 140).
  std::vector<TPlaceBouton> groupe = {{100, 75}, {140, 110}, {250, 75}};
  RealignerGroupe(groupe, 1, TLeftRight::taRightJustify);
  EXPECT_EQ(groupe[0].Left, 65);
  EXPECT_EQ(groupe[1].Left, 140);
  EXPECT_EQ(groupe[2].Left, 250);
  groupe = {{100, 75}, {140, 110}, {260, 75}};
  RealignerGroupe(groupe, 1, TLeftRight::taRightJustify);
  EXPECT_EQ(groupe[0].Left, 75);
  EXPECT_EQ(groupe[1].Left, 150);
  EXPECT_EQ(groupe[2].Left, 260);
  // Left packing: buttons left of the changed one stay, the others follow it.
  groupe = {{0, 75}, {80, 110}, {160, 75}, {300, 75}};
  RealignerGroupe(groupe, 1, TLeftRight::taLeftJustify);
  EXPECT_EQ(groupe[0].Left, 0);
  EXPECT_EQ(groupe[1].Left, 75);
  EXPECT_EQ(groupe[2].Left, 185);
  EXPECT_EQ(groupe[3].Left, 260);
}

TEST(ReglesControles, GlypheEtTexte) {
  // Rectangle (0, 0, 100, 40), centre (50, 20); glyph 16 × 16, caption 30 × 13, spacing 4.
  const TRectControle r{0, 0, 100, 40};
  struct Cas {
    TbsButtonLayout layout;
    int margin;
    TPointControle glyphe, texte;
  };
  const std::vector<Cas> cas = {
      {TbsButtonLayout::blGlyphLeft, -1, {25, 12}, {45, 14}},  {TbsButtonLayout::blGlyphLeft, 4, {4, 12}, {24, 14}},
      {TbsButtonLayout::blGlyphRight, -1, {59, 12}, {25, 14}}, {TbsButtonLayout::blGlyphRight, 4, {80, 12}, {46, 14}},
      {TbsButtonLayout::blGlyphTop, -1, {42, 4}, {35, 23}},    {TbsButtonLayout::blGlyphTop, 4, {42, 4}, {35, 24}},
      {TbsButtonLayout::blGlyphBottom, -1, {42, 20}, {35, 4}}, {TbsButtonLayout::blGlyphBottom, 4, {42, 20}, {35, 3}},
  };
  for (const Cas& c : cas) {
    TPointControle glyphe, texte;
    PositionnerGlypheEtTexte(c.layout, r, 16, 16, 30, 13, c.margin, 4, glyphe, texte);
    EXPECT_EQ(glyphe, c.glyphe) << static_cast<int>(c.layout) << " " << c.margin;
    EXPECT_EQ(texte, c.texte) << static_cast<int>(c.layout) << " " << c.margin;
  }
  // No glyph: the caption alone is centred with margin -1.
  TPointControle glyphe, texte;
  PositionnerGlypheEtTexte(TbsButtonLayout::blGlyphLeft, {10, 0, 85, 26}, 0, 0, 41, 13, -1, 0, glyphe, texte);
  EXPECT_EQ(texte, (TPointControle{26, 7}));
}

TEST(ReglesControles, NumeroDuGlyphe) {
  struct Cas {
    bool presse, survole, actif;
    int glyphes, numero;
  };
  const std::vector<Cas> cas = {{true, true, true, 3, 3},    {true, true, true, 2, 1},   {false, true, true, 4, 4},
                                {false, true, true, 3, 1},   {true, true, false, 4, 3},  {false, false, false, 2, 2},
                                {false, false, false, 1, 1}, {false, true, false, 3, 2}, {true, false, true, 4, 1}};
  for (const Cas& c : cas)
    EXPECT_EQ(NumeroGlyphe(c.presse, c.survole, c.actif, c.glyphes), c.numero)
        << c.presse << c.survole << c.actif << c.glyphes;
}

TEST(ReglesControles, CaseACocher) {
  EXPECT_EQ(EtatSuivant(TCheckBoxState::cbUnchecked, true), TCheckBoxState::cbGrayed);
  EXPECT_EQ(EtatSuivant(TCheckBoxState::cbGrayed, true), TCheckBoxState::cbChecked);
  EXPECT_EQ(EtatSuivant(TCheckBoxState::cbChecked, true), TCheckBoxState::cbUnchecked);
  EXPECT_EQ(EtatSuivant(TCheckBoxState::cbUnchecked, false), TCheckBoxState::cbChecked);

  // An empty caption: 12 narrower than a caption of zero width, focus frame 6 wider.
  const TTailleControle vide = TailleCaseACocher(0, 13, true), nulle = TailleCaseACocher(0, 13, false);
  EXPECT_EQ(nulle, (TTailleControle{25, 19}));
  EXPECT_EQ(vide.Largeur, nulle.Largeur - 12);
  EXPECT_EQ(CadreFocus(100, 19, nulle, false, false), (TRectControle{0, 2, 20, 17}));
  EXPECT_EQ(CadreFocus(100, 19, vide, true, false).Right, CadreFocus(100, 19, vide, false, false).Right + 6);
  EXPECT_EQ(CadreFocus(100, 10, nulle, false, true), (TRectControle{80, 1, 100, 9}));
  EXPECT_EQ(TailleCaseACocher(40, 8, false), (TTailleControle{65, 15}));
  EXPECT_EQ(TailleBoutonRadio(20, 13).Largeur, 20 + 23);

  // "W" 13 high: box top (13 + 6 - 11) / 2 = 4.
  const TGeometrieCase g = GeometrieCase(93, 13, false);
  EXPECT_EQ(g.Cadre, (TRectControle{1, 4, 12, 15}));
  EXPECT_EQ(g.Interieur, (TRectControle{2, 5, 11, 14}));
  EXPECT_EQ(g.Marque, (TRectControle{3, 6, 10, 13}));
  const TGeometrieCase m = GeometrieCase(93, 13, true);
  EXPECT_EQ(m.Cadre, (TRectControle{81, 4, 92, 15}));
  EXPECT_EQ(m.Marque, (TRectControle{83, 6, 90, 13}));
  const TGeometrieRadio r = GeometrieRadio(93, 13, false);
  EXPECT_EQ(r.Cercle, (TRectControle{1, 4, 12, 15}));
  EXPECT_EQ(r.Point, (TRectControle{4, 7, 9, 12}));
  EXPECT_EQ(GeometrieRadio(93, 13, true).Point, (TRectControle{84, 7, 89, 12}));
  EXPECT_EQ(RectangleLegende(93, 17, 13, 17, 6), (TRectControle{17, 2, 87, 16}));
  EXPECT_EQ(RectangleLegende(93, 10, 13, 17, 6).Top, 1);
}

}  // namespace
}  // namespace korvo
