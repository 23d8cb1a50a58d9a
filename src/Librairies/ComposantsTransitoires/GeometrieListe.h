// The grid's geometry without Qt, computed afresh from its counts, extents, options and client size for every paint,
// hit test and scroll: the drawing information, the cell rectangles, the six painted regions, the last visible
// cells, the scroll ranges and the scroll-bar position mapping (0..32767). Rows without a height table are placed
// by arithmetic; with one, only the rows on the screen are walked. Safe from any thread.
#pragma once

#include <cstdint>

#include "Librairies/ComposantsTransitoires/EtenduesListe.h"
#include "Librairies/ComposantsTransitoires/TypesListe.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"

namespace korvo {

// Fourteen values, in this order.
struct TypeInfosDessinListe {
  int32_t LargeurLigneV = 0;
  int32_t LargeurLigneH = 0;
  int32_t LargeurFixe = 0;
  int32_t HauteurFixe = 0;
  // The right edge (line included) of the last scrolling column ending within the right limit, or the client width
  // when a column is cut by it.
  int32_t LimiteGrilleH = 0;
  // The bottom edge (line included) of the last row ending within the client height plus a line, or the client
  // height when a row is cut.
  int32_t LimiteGrilleV = 0;
  // Where the right fixed columns begin.
  int32_t LimiteDroite = 0;
  int32_t HauteurFixe2 = 0;
  int32_t HauteurClient = 0;
  int32_t LargeurClient = 0;
  int32_t DerniereColonneEntiere = 0;
  int32_t DerniereLigneEntiere = 0;
  int32_t BordDerniereColonne = 0;
  int32_t BordDerniereLigne = 0;
  bool operator==(const TypeInfosDessinListe&) const = default;
};

// What the geometry is computed from.
struct TParametresGeometrieListe {
  int32_t ColCount = 5;
  int32_t RowCount = 5;
  int32_t FixedCols = 1;
  int32_t FixedRows = 1;
  int32_t RightFixedCols = 0;
  int32_t DefaultColWidth = 64;
  int32_t DefaultRowHeight = 19;
  int32_t ListLineWidth = 1;
  TListOptions Options = kOptionsListeDefaut;
  const TEtenduesListe* Largeurs = nullptr;
  const TEtenduesListe* Hauteurs = nullptr;
  TListCoord HautGauche{1, 1};
  // The control's outer width, its client size, its border and the width of a shown vertical scroll bar (0: none).
  int32_t LargeurControle = 0;
  int32_t LargeurClient = 0;
  int32_t HauteurClient = 0;
  bool BordureSimple = true;
  int32_t LargeurBarreVerticale = 0;
  bool AvecSkin = false;

  int32_t Largeur(int32_t ACol) const { return Largeurs ? Largeurs->Valeur(ACol, DefaultColWidth) : DefaultColWidth; }
  int32_t Hauteur(int32_t ARow) const { return Hauteurs ? Hauteurs->Valeur(ARow, DefaultRowHeight) : DefaultRowHeight; }
  bool HauteursUniformes() const { return !Hauteurs || !Hauteurs->Existe(); }
  int32_t LigneV() const;
  int32_t LigneH() const;
};

// One of the six painted regions: its cells (columns PremiereColonne to FinColonnes - 1, rows from PremiereLigne to
// FinLignes - 1) and its pixel area.
struct TRegionListe {
  int32_t PremiereColonne = 0;
  int32_t FinColonnes = 0;
  int32_t PremiereLigne = 0;
  int32_t FinLignes = 0;
  TRectControle Zone;
  bool Fixe = false;
  bool LignesFixes = false;
  bool ColonnesFixes = false;
};

class TGeometrieListe {
 public:
  explicit TGeometrieListe(const TParametresGeometrieListe& AParametres);

  const TParametresGeometrieListe& Parametres() const { return P; }
  const TypeInfosDessinListe& Infos() const { return I; }
  // The first right fixed column laid out (ColCount when none is).
  int32_t PremiereColonneFixeDroite() const { return FPremiereFixeDroite; }
  // The end of the scrolling columns (ColCount - RightFixedCols).
  int32_t FinColonnesDefilantes() const;

  // Left edge of a column and top edge of a row in client coordinates; false when it has no place (left of the
  // left column or above the top row outside the fixed areas, a right fixed column not laid out, or beyond the
  // client area).
  bool GaucheColonne(int32_t ACol, int32_t& AGauche) const;
  bool HautLigne(int32_t ARow, int32_t& AHaut) const;
  // Line excluded, clipped to the client area; all zero when not visible. AAvecLigne: the line added to the right
  // and bottom edges (the repainting variant).
  TRectControle RectangleCellule(int32_t ACol, int32_t ARow, bool AAvecLigne = false) const;
  // The block of cells AGauche..ADroite, AHaut..ABas.
  TRectControle RectangleCellules(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) const;
  // The cell under a client point; (-1, -1) when none.
  TListCoord CelluleSousPoint(int32_t AX, int32_t AY) const;

  // The six regions in painting order: top-left corner, fixed rows over the scrolling columns, left fixed columns
  // over the scrolling rows, data cells, right fixed columns in the fixed rows, right fixed columns over the rows.
  TRegionListe Region(int32_t ANumero) const;

  // The last top row that still fills the view, and the last left column (counting without the right fixed
  // columns).
  int32_t LigneHautMax() const;
  int32_t ColonneGaucheMax() const;

 private:
  TParametresGeometrieListe P;
  TypeInfosDessinListe I;
  int32_t FPremiereFixeDroite = 0;
};

// The scroll bar position of a top row or left column: (valeur - min) × 32767 / (max - min), clamped to ±32767;
// 0 when max <= min.
int32_t PositionDefilement(int32_t AValeur, int32_t AMin, int32_t AMax);
// The top row or left column of a thumb position: min + position × (max - min) / 32767.
int32_t ValeurDefilement(int32_t APosition, int32_t AMin, int32_t AMax);
inline constexpr int32_t kPositionDefilementMax = 32767;

}  // namespace korvo
