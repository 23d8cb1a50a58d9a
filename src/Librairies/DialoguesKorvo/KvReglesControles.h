// The layout and state rules of the buttons and check boxes, without Qt: the flat image button's state slice, the
// charter width and the alignment groups of the push buttons, the placing of a glyph beside a caption, the glyph
// number, the check box's next state, automatic size and painting geometry. Safe from any thread.
#pragma once

#include <cstddef>
#include <vector>

namespace korvo {

struct TPointControle {
  int X = 0;
  int Y = 0;
  bool operator==(const TPointControle&) const = default;
};

// Right and bottom excluded.
struct TRectControle {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TRectControle&) const = default;
};

struct TTailleControle {
  int Largeur = 0;
  int Hauteur = 0;
  bool operator==(const TTailleControle&) const = default;
};

enum class TbsButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TLeftRight { taLeftJustify, taRightJustify };
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// ---- Flat image button ----
// The slice of the six-state strip: 1 disabled; else 5 down and hot, 3 down, 2 pressed, 4 hot, 0.
int PlaceEtatBoutonImage(bool AInactif, bool APresse, bool ABas, bool ASurvole);

// ---- Push button ----
// The charter's width: text + 30, + 60 beyond 25 characters, at least 75.
int LargeurBoutonCharte(int ANombreCaracteres, int ALargeurTexte);

struct TPlaceBouton {
  int Left = 0;
  int Width = 0;
};
// Packs an alignment group listed by increasing left from button AIndex (whose width or index changed), without
// gaps: against the next button for taRightJustify (buttons right of it stay), against the previous one otherwise.
void RealignerGroupe(std::vector<TPlaceBouton>& AGroupe, size_t AIndex, TLeftRight AAlignement);

// The glyph's and the caption's top-left corners in ARect; AMargin -1 centres them together.
void PositionnerGlypheEtTexte(TbsButtonLayout ALayout, const TRectControle& ARect, int ALargeurGlyphe,
                              int AHauteurGlyphe, int ALargeurTexte, int AHauteurTexte, int AMargin, int ASpacing,
                              TPointControle& AGlyphe, TPointControle& ATexte);

// 3 pressed and hot with more than 2 glyphs; 4 hot with more than 3; 1 enabled or fewer than 2; else 2.
int NumeroGlyphe(bool APresse, bool ASurvole, bool AActif, int ANumGlyphs);

// ---- Check box and radio button ----
inline constexpr int kTailleCase = 11;
inline constexpr int kTailleMarque = 7;
inline constexpr int kDiametreCercle = 11;
inline constexpr int kDiametrePoint = 5;

// Unchecked → grey (AAllowGrayed) or checked; checked → unchecked; grey → checked.
TCheckBoxState EtatSuivant(TCheckBoxState AEtat, bool AAllowGrayed);
// Automatic size of a check box (AExtra 11 + 14, less 12 for an empty caption) or a radio button (11 + 12): height
// max(11, text height + 2) + 4.
TTailleControle TailleCaseACocher(int ALargeurTexte, int AHauteurTexte, bool ACaptionVide);
TTailleControle TailleBoutonRadio(int ALargeurTexte, int AHauteurTexte);

// The painting geometry of a check box of that width, for a "W" of height AHauteurW.
struct TGeometrieCase {
  TRectControle Cadre;
  TRectControle Interieur;
  TRectControle Marque;
};
TGeometrieCase GeometrieCase(int ALargeur, int AHauteurW, bool ADroiteAGauche);
// The ring and the dot of a radio button.
struct TGeometrieRadio {
  TRectControle Cercle;
  TRectControle Point;
};
TGeometrieRadio GeometrieRadio(int ALargeur, int AHauteurW, bool ADroiteAGauche);
// The caption's rectangle: from x = AGauche to the width less ADroite, top 1 or centred when the text is lower.
TRectControle RectangleLegende(int ALargeur, int AHauteur, int AHauteurTexte, int AGauche, int ADroite);
// The focus frame for a control ALargeur × AHauteur whose content is ATaille (W', H'); AVide adds 6 on the right
// (empty check-box caption).
TRectControle CadreFocus(int ALargeur, int AHauteur, TTailleControle ATaille, bool AVide, bool ADroiteAGauche);

}  // namespace korvo
