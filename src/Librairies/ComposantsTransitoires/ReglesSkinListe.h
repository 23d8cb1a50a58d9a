// The skinned list's rules without Qt: the list's layout (sort bar, side panels, grid), the widths and heights it
// answers, the accumulation-level colours, the side panels' scroll extents, steps, thumb targets and button layouts,
// and the sort cursors' position conversions, placement and column replacement. Safe from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

// A child's bounds in its parent: left, top, width, height.
struct TBornesListe {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TBornesListe&) const = default;
};

// The side panels' thickness and the sort bar's height: fixed numbers, not the skin's.
inline constexpr int32_t kEpaisseurPanneauListe = 17;
inline constexpr int32_t kHauteurBarreTri = 13;

struct TDispositionSkinListe {
  TBornesListe BarreTri;
  TBornesListe PanneauV;
  TBornesListe PanneauH;
  TBornesListe Grille;
  bool operator==(const TDispositionSkinListe&) const = default;
};

// The list's children in a list of AW x AH, with the vertical panel (AV), the horizontal one (AH) and the sort bar
// (AT) shown or not; AHauteurBarreTri is the sort bar's height + 1 when it is shown, else 0.
TDispositionSkinListe DisposerSkinListe(int32_t AW, int32_t AH, bool AV, bool AAvecH, bool AT,
                                        int32_t AHauteurBarreTri);

// The size of entry i of a grid's widths or heights.
using TTailleListe = std::function<int32_t(int32_t AIndex)>;

// 1 + the sizes + (ANombre - 1) lines + (the side panel's thickness when shown, else 1) + 4 with a single border
// (+ AHauteurBarreTri for the heights).
int32_t LargeurTotaleColonnesListe(const TTailleListe& ALargeur, int32_t ANombre, int32_t ALigne,
                                   int32_t APanneauVisible, bool ABordureSimple);
int32_t HauteurTotaleLignesListe(const TTailleListe& AHauteur, int32_t ANombre, int32_t ALigne,
                                 int32_t AHauteurBarreTri, int32_t APanneauVisible, bool ABordureSimple);

// The colour of a row of level ANiveauLigne against ANiveauReference (-1: ANombreNiveaux), d = reference - row:
// CouleurLight for d 0 or -1, CouleurClaire 1, CouleurMoyen2 2, CouleurFoncee 3, CouleurSombre 4, white otherwise.
TColor CouleurNiveauListe(const TJeuxCouleurs& AJeu, int32_t ANiveauLigne, int32_t ANiveauReference,
                          int32_t ANombreNiveaux);

// ---- Side panels ----

// The extent of entries ADebut .. AFin - 1 with a line between them (0 when none).
int32_t EtendueDefilanteListe(const TTailleListe& ATaille, int32_t ADebut, int32_t AFin, int32_t ALigne);
// AClient - the fixed entries with their lines, at least 0.
int32_t EtendueVisibleListe(const TTailleListe& ATaille, int32_t AFixes, int32_t ALigne, int32_t AClient);

// The scroll bar's range: minimum 1, maximum Total, page Page; enabled when Total - 1 >= Page.
struct TPlageAscenseur {
  int32_t Max = 1;
  int32_t Page = 1;
  bool Actif = false;
  bool operator==(const TPlageAscenseur&) const = default;
};
TPlageAscenseur PlageAscenseurListe(int32_t AEtendue, int32_t AVisible);

// The highest left column that leaves no empty space after the last column (counted from the last scrolling
// column, right fixed columns kept at the right): the client width less the right fixed columns that fit; from the
// last scrolling column leftwards, the rest less width + line; a column is a candidate while the rest stays at or
// above the fixed columns' width. The last scrolling column when none is.
int32_t ColonneGaucheMaxListe(const TTailleListe& ALargeur, int32_t AColCount, int32_t AFixedCols,
                              int32_t ARightFixedCols, int32_t ALigne, int32_t ALargeurClient, int32_t ALargeurFixe);
// The same for the top row: the client height + a line, from the last row upwards (the last row when none).
int32_t LigneHautMaxListe(const TTailleListe& AHauteur, int32_t ARowCount, int32_t AFixedRows, int32_t ALigne,
                          int32_t AHauteurClient, int32_t AHauteurFixe);

// The scroll-bar step codes.
enum class TCodeDefilement : uint8_t { LineUp, LineDown, PageUp, PageDown, ThumbPosition };
// Whether a step passes: not when the page covers the range, nor, except a line-up step, when the thumb reaches
// the end.
bool DefilementPermisListe(TCodeDefilement ACode, int32_t APosition, int32_t APage, int32_t AMax);
// The step's thumb value: the position itself for pixel scrolling, else scaled to 0..32767.
int32_t PouceDefilementListe(bool APixels, int32_t APosition, int32_t APage, int32_t AMax);
// The column (row) a dragged thumb shows first: the first one from AFixes whose far edge (from 1) reaches the
// position, or the next one at the end of the range; ANombre when none does.
int32_t CibleGlissementListe(const TTailleListe& ATaille, int32_t AFixes, int32_t ANombre, int32_t ALigne,
                             int32_t APosition, int32_t APage, int32_t AMax);
// The thumb of a left column (top row): 1 + the entries AFixes .. APremier - 1 with their lines.
int32_t PositionAscenseurListe(const TTailleListe& ATaille, int32_t AFixes, int32_t APremier, int32_t ALigne);

// The vertical panel's children (AW its width, AH its height), each shown or not.
struct TElementsPanneauV {
  bool Cle = false, Crayon = false, Plus = false, Poubelle = false, Deploiement = false, Stat = false;
  // Level slots 0..4 and 5 (the no-accumulation button).
  bool Niveaux[6] = {false, false, false, false, false, false};
  int32_t NombreAjoutes = 0;
  bool Copier = false;
  bool Barre = false;
};
struct TDispositionPanneauV {
  TBornesListe Cle, Crayon, Plus, Poubelle, Deploiement, Stat;
  TBornesListe Niveaux[6];
  std::vector<TBornesListe> Ajoutes;
  TBornesListe Copier;
  TBornesListe Barre;
};
TDispositionPanneauV DisposerPanneauVListe(int32_t AW, int32_t AH, const TElementsPanneauV& AElements);

struct TDispositionPanneauH {
  TBornesListe Selection, Extraction;
  std::vector<TBornesListe> Ajoutes;
  TBornesListe Barre;
};
// ALargeurSelection / ALargeurExtraction: the labels' widths, negative when hidden.
TDispositionPanneauH DisposerPanneauHListe(int32_t AW, int32_t AH, int32_t ALargeurSelection,
                                           int32_t ALargeurExtraction, int32_t ANombreAjoutes, bool ABarre);

// ---- Sort cursors ----

// A sort-bar position from a column position counted without scrolling (and back): positions inside the fixed
// columns unchanged, else moved by the first scrolling column's position less the left column's.
int32_t PositionVisibleTri(int32_t AX, int32_t ALargeurFixe, int32_t APositionPremiere, int32_t APositionGauche);
int32_t PositionNonDefileeTri(int32_t AX, int32_t ALargeurFixe, int32_t APositionPremiere, int32_t APositionGauche);
// The cursor's left edge: its image (AW wide) centred over the column (truncated toward zero).
inline int32_t GaucheCurseurTri(int32_t AXColonne, int32_t ALargeurColonne, int32_t AW) {
  return AXColonne + (ALargeurColonne - AW) / 2;
}
// The column a cursor takes for AColonne of rank ARang: itself when it qualifies, else the first qualified one by
// rank downwards, then upwards to ANombreRangs; AAncienne (the column kept) when none qualifies.
int32_t ColonneTriQualifiee(int32_t AColonne, int32_t ARang, int32_t ANombreRangs,
                            const std::function<int32_t(int32_t ARang)>& ANumParRang,
                            const std::function<bool(int32_t ANumero)>& AQualifiee, int32_t AAncienne);
// Where a dragged cursor's image centre may go in a sort bar of ALargeurBarre: AW / 2 + 1 .. AW / 2 + (bar width -
// cursor width); ABordGauche / ABordDroit say which end was passed (a line step toward it).
int32_t BornerCurseurTri(int32_t AP, int32_t AW, int32_t ALargeurBarre, int32_t ALargeurCurseur, bool ADeplacement,
                         bool& ABordGauche, bool& ABordDroit);

}  // namespace korvo
