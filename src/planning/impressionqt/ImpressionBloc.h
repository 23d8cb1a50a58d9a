// The drawing surface of printables and two layout tools of the report: TBlocImpression, a rectangle of a page with
// a grid of equal lines numbered from a reference line and optional columns (TColonnesImprimable); TRepartiteurBloc,
// the columns and rows a sheet is cut into when several copies of a page are laid out on it; and
// TReservationRectsNumeroPage, the rectangle of each page in which the report writes its number once the totals are
// known. Positions are device pixels of the page. Main thread only (the canvas).
#pragma once

#include <QtCore/QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/impression/ImpressionDocument.h"
#include "planning/impression/ImpressionOptions.h"
#include "planning/impressionqt/CanvasImp.h"
#include "planning/impressionqt/DessinImp.h"

namespace korvo {

KORVO_RS(ImpressionBloc, ZoneImpressionInsuffisante,
         "La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) n'est pas "
         "suffisamment grande pour imprimer les grilles d'emplois du temps définies.");
KORVO_RS(ImpressionBloc, StrPage, "Page");

// The columns of a block, supplied by a printable.
class TColonnesImprimable {
 public:
  virtual ~TColonnesImprimable() = default;
  virtual int32_t GetNbColonnes() const = 0;
  // The left edge of column ANum from the block's left edge; ANum = the count gives the right edge.
  virtual int32_t GetOffsetColonne(int32_t ANum) const = 0;
  virtual int32_t GetLargeurColonne(int32_t ANum) const = 0;
  virtual void SetLargeurVisible(int32_t AValeur) { FLargeurVisible = AValeur; }
  int32_t NbColonnes() const { return GetNbColonnes(); }
  int32_t LargeurVisible() const { return FLargeurVisible; }

 protected:
  int32_t FLargeurVisible = 0;
};

// Line L starts at Rect().Top + PosLigneRef() + (L − NumLigneRef()) × HauteurCellule(); the free height is the
// block's height less the reserve and the reference line's position.
class TBlocImpression {
 public:
  // The block becomes ARect on ACanvas: reference line 0 at 0, no reserve, one line of the whole height, no columns.
  void Reset(TCanvasImp* ACanvas, const TRectImp& ARect);
  // Reference line, its position and the reserve back to 0.
  void InitPositions();

  TCanvasImp* Canvas() const { return FCanvas; }
  const TRectImp& Rect() const { return FRect; }
  QSize Taille() const { return FTaille; }
  int32_t Reserve() const { return FReserve; }
  void SetReserve(int32_t AValeur) { FReserve = AValeur; }
  int32_t HauteurCellule() const { return FHauteurCellule; }
  int32_t NumLigneRef() const { return FNumLigneRef; }
  void SetNumLigneRef(int32_t AValeur) { FNumLigneRef = AValeur; }
  int32_t PosLigneRef() const { return FPosLigneRef; }
  void SetPosLigneRef(int32_t AValeur) { FPosLigneRef = AValeur; }
  int32_t HauteurLibre() const { return FTaille.height() - FReserve - FPosLigneRef; }

  TColonnesImprimable* Colonnes() const { return FColonnes; }
  // Not owned; given the block's width as visible width.
  void SetColonnes(TColonnesImprimable* AColonnes);

  // −1: the whole free height.
  void SetHauteurCellule(int32_t AValeur);
  // The free height divided into N lines (N ≤ 0 leaves the line height).
  void SetNbLignesLibres(int32_t N);
  // 0 when the line height is not above 0.
  int32_t GetNbLignesLibres() const;

  // The position moves by whole lines; the reference number follows when ANumeroSuit.
  void AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit);
  // The position moves by a fraction of lines (truncated); the number stays.
  void AvancerLigneRef(double ADeltaLignes);
  // The next lines are the reserve: position at its top, reference number 0, one line of its height.
  void AvancerALaReserve();

  // ANbLignes lines from ANumLigne; with columns, from column ANumCol over ANbCols of them (−1: to the block's
  // right), else the full width. A block without columns asked for another column than 0 or a count other than −1
  // raises EExceptionImpression.
  TRectImp GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbCols, int32_t ANbLignes) const;
  TRectImp GetCellulesParRange(int32_t ALigne1, int32_t ALigne2, int32_t AColonne1, int32_t AColonne2) const;
  TRectImp GetCellule(int32_t ALigne, int32_t AColonne) const;
  TRectImp GetLignes(int32_t ALigne, int32_t ANbLignes) const;

  // Nothing for no side; a rectangle outside the block raises EExceptionImpressionAnnoncee (the print zone text).
  void EncadrerRect(const TRectImp& ARect, TypeTraitsCellule ATraits) const;
  void PeindreRect(const TRectImp& ARect, TColor ACouleur) const;
  // The row under what was drawn: the reference line's top.
  int32_t PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }

 private:
  TCanvasImp* FCanvas = nullptr;
  TRectImp FRect;
  QSize FTaille;
  int32_t FReserve = 0;
  int32_t FHauteurCellule = 0;
  int32_t FNumLigneRef = 0;
  int32_t FPosLigneRef = 0;
  TColonnesImprimable* FColonnes = nullptr;
};

class TRepartiteurBloc {
 public:
  virtual ~TRepartiteurBloc() = default;
  // Columns (width) and rows (height) for ANbBlocTotal copies, exchanged in landscape; 1 × 1 for 0, 1 and above 64.
  virtual QSize RepartirBlocs(uint32_t ANbBlocTotal, TPrinterOrientation AOrientation) const;
  // The counts that fill their grid exactly.
  virtual TypeSetOfByte NbExactsPourRepartirBlocs() const;
};

class TReservationRectsNumeroPage {
 public:
  TReservationRectsNumeroPage();

  TPoliceImpression& Police() { return FPolice; }
  const TPoliceImpression& Police() const { return FPolice; }
  TAlignment Alignment() const { return FAlignement; }
  void SetAlignment(TAlignment AValeur) { FAlignement = AValeur; }
  TStylesFonte Style() const { return FStyle; }
  void SetStyle(TStylesFonte AValeur) { FStyle = AValeur; }
  bool AvecPageTotale = true;
  bool LibellePage = true;
  bool AvecPageDeDocumentUnique = false;

  int32_t Count() const { return static_cast<int32_t>(FCouples.size()); }
  void Vider() { FCouples.clear(); }
  static TRectImp RectParDefaut() { return {}; }
  static std::string StrPage() { return LireChaine(ImpressionBloc_RS_StrPage); }

  // Appends (page, empty rectangle) when the page has none; false when it had one.
  bool AjouterPage(int32_t ANumeroPage);
  // The last couple's rectangle (empty without couples); setting it does nothing without couples.
  TRectImp DernierRect() const;
  void SetDernierRect(const TRectImp& ARect);
  // Empty when the page has no couple.
  TRectImp GetRectPageNumero(int32_t ANumeroPage) const;
  // The width of the widest number ("99/99" or "99", after "Page " when labelled) in the numbering font; the canvas
  // font given back.
  int32_t LargeurTexteEnPixels(TCanvasImp& ACanvas) const;
  // The numbering font (name, wanted height, style) on the canvas; ConvertisseurUnitesCourant must be set.
  void AppliquerPolice(TCanvasImp& ACanvas) const;

 private:
  struct TCouple {
    int32_t NumeroPage;
    TRectImp Rect;
  };
  TPoliceImpression FPolice;
  TAlignment FAlignement = taRightJustify;
  TStylesFonte FStyle = 0;
  std::vector<TCouple> FCouples;
};

// The bits of AStyle on the font.
void AppliquerStyle(QFont& APolice, TStylesFonte AStyle);

}  // namespace korvo
