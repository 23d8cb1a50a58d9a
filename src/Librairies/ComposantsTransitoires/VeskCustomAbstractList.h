// TVeskCustomAbstractList: the owner-drawn grid under every list of the screens. It holds no cell: it keeps the
// geometry (counts, extents, scroll position), the current cell, the selected data rows and its options, and at
// paint time walks the visible rows of its six regions, telling the screen through events which record to position
// on (once per painted row of each region holding data rows), then lets DessinerCelluleListe draw each visible cell
// through GetCanvas. Scrolling moves the window's contents and repaints the uncovered strip. An exception of a cell's
// drawing never leaves the paint event: the cell stays filled and one journal line is written per paint. Clicks,
// modifiers, keys and type-ahead select data rows (each asked of the screen); a press on a row arms a drag (press
// timer, or beyond 5 pixels) whose ghost floats with the mouse; the creation and modification cycles walk the cells
// of a row through the cells' edit procedures (an exception of one ends the cycle with one journal line). Events are
// std::function members; an unassigned one gives its default (requests allowed, data access false). Main thread
// only.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractScrollArea>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/EtenduesListe.h"
#include "Librairies/ComposantsTransitoires/GeometrieListe.h"
#include "Librairies/ComposantsTransitoires/TypesListe.h"
#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"

class QMenu;

namespace korvo {

class TVeskCustomAbstractList;

// The shift state of the last key or mouse event handled by any grid (empty at start-up).
Qt::KeyboardModifiers& DernierEtatShiftListe();

// Fills ARect with the canvas brush, then draws ATexte transparent in ARect narrowed by AMargeHorizontale on both
// sides and moved down by AMargeHaut (AFormat: Qt's alignment and word-wrap flags).
void DessinerTexteAvecMarges(TCanvasListe& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                             const QString& ATexte, int AFormat);
// Fills ARect; for a text, centres it word-wrapped in ARect (shrunk by half the free width less AActif and half the
// free height less AActif), transparent; embossed (clBtnHighlight one pixel right and down, then clBtnShadow) when
// not AActif.
void DessinerTexteCentreMultiligne(TCanvasListe& ACanvas, QRect ARect, const QString& ATexte, bool AActif);

// The press timer of a pending drag: the press point (screen) and the pressed cell. Owned by its grid, on the main
// loop; Declencher runs its event at once (what the timeout does).
class TListTimer : public QTimer {
 public:
  TListTimer(QObject* AOwner, QPoint APoint, TListCoord ACellule, std::function<void()> AEvenement);
  void Declencher() {
    if (FEvenement) FEvenement();
  }
  QPoint Point;
  TListCoord Cellule;

 private:
  std::function<void()> FEvenement;
};

// Milliseconds of a monotonic clock: the type-ahead's and the drag's; tests set their own.
using THorlogeListe = std::function<int64_t()>;

using TNotificationListe = std::function<void(TVeskCustomAbstractList* Sender)>;
using TRequeteListe = std::function<bool(TVeskCustomAbstractList* Sender, const TListCoord& Cellule)>;
using TAccesListe = std::function<bool(TVeskCustomAbstractList* Sender, const TListCoord& Cellule)>;

class TVeskCustomAbstractList : public QAbstractScrollArea, public IGrilleSaisie {
 public:
  explicit TVeskCustomAbstractList(QWidget* AOwner = nullptr);
  ~TVeskCustomAbstractList() override;

  // ---- Counts and extents ----
  int32_t ColCount() const { return FColCount; }
  void SetColCount(int32_t AValeur);
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValeur);
  int32_t FixedCols() const { return FFixedCols; }
  void SetFixedCols(int32_t AValeur);
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedRows(int32_t AValeur);
  int32_t RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(int32_t AValeur);
  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t AValeur);
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int32_t AValeur);
  int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(int32_t AValeur);
  int32_t ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(int32_t AValeur);
  // The default when the table is absent or the position at or beyond the count.
  int32_t GetColWidths(int32_t AIndex) const { return FLargeurs.Valeur(AIndex, FDefaultColWidth); }
  // "Indice de grille hors limites" at or beyond ColCount; a value below DefaultMinColWidth is raised to it.
  void SetColWidths(int32_t AIndex, int32_t AValeur);
  int32_t GetRowHeights(int32_t AIndex) const { return FHauteurs.Valeur(AIndex, FDefaultRowHeight); }
  void SetRowHeights(int32_t AIndex, int32_t AValeur);
  bool GetTabStops(int32_t AIndex) const { return FTabStops.Valeur(AIndex, 1) != 0; }
  void SetTabStops(int32_t AIndex, bool AValeur);
  // RowCount := ANombre + FixedRows; ALigneHaut > 0 makes that data row the top row; AMode 2 scrolls the first
  // selected row into view.
  void DefinirNombreLignesDonnees(int32_t ANombre, int32_t AMode, int32_t ALigneHaut);

  // ---- Options and appearance ----
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValeur);
  TVeskOptions VeskOptions() const { return FVeskOptions; }
  // SansSelection removes AvecMultiSelec; AvecCreation with no fixed row first makes one.
  void SetVeskOptions(TVeskOptions AValeur);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValeur);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor AValeur);
  TColor CreateColor() const { return FCreateColor; }
  void SetCreateColor(TColor AValeur);
  // The font's colour (the control's Font.Color).
  TColor CouleurPolice() const { return FCouleurPolice; }
  void SetCouleurPolice(TColor AValeur);
  bool DefaulTVeskDrawing = true;
  bool SansFillRectImpose = false;
  bool Editable = true;
  bool Ctl3D = true;
  bool ShowVeskLigne = false;
  bool ShowVeskHint = false;
  std::string TexteCreationCourt;
  std::string TexteCreationLong;
  bool AvecSkin() const { return FAvecSkin; }
  void SetAvecSkin(bool AValeur);
  // Without AvecSkin: clHighlight, Color, 0xC0C0C0 (0x808080 when Color is 0xC0C0C0), black, the font colour twice;
  // the setters store only while AvecSkin is set.
  TColor GetCouleurSelection() const;
  void SetCouleurSelection(TColor AValeur);
  TColor GetCouleurFond() const;
  void SetCouleurFond(TColor AValeur);
  TColor GetCouleurLignes() const;
  void SetCouleurLignes(TColor AValeur);
  TColor GetCouleurLignesFixes() const;
  void SetCouleurLignesFixes(TColor AValeur);
  TColor GetCouleurTexteFixe() const;
  void SetCouleurTexteFixe(TColor AValeur);
  TColor GetCouleurTexteCreation() const;
  void SetCouleurTexteCreation(TColor AValeur);

  // ---- View and cells ----
  TListCoord HautGauche() const { return FHautGauche; }
  int32_t LigneHaut() const { return FHautGauche.Y; }
  int32_t ColonneGauche() const { return FHautGauche.X; }
  // Scroll so that the column / row is the first scrolling one shown (clamped).
  void SetColonneGauche(int32_t ACol);
  void SetLigneHaut(int32_t ARow);
  // The top-left cell as it stands, clamped and scrolled to.
  void DefinirHautGauche(TListCoord ANouveau);
  TListCoord CelluleCourante() const { return FCourante; }
  TListCoord Ancre() const { return FAncre; }
  void SetCelluleCourante(TListCoord ACellule);
  int32_t VisibleColCount() const;
  int32_t VisibleRowCount() const;

  TGeometrieListe Geometrie() const;
  void CalculerInfosDessin(TypeInfosDessinListe& AInfos) const;
  // Line excluded; all zero when not visible.
  void RectangleCellule(int32_t ACol, int32_t ARow, QRect& ARect) const;
  void RectangleCellules(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas, QRect& ARect) const;
  QRect RectangleCelluleEcran(int32_t ACol, int32_t ARow) const;
  // (-1, -1) when no cell is under the point (client coordinates).
  QPoint CelluleSousPoint(int32_t AX, int32_t AY) const;
  void GetCelluleSousPoint(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const;
  void InvaliderLigne(int32_t ARow);
  // One page down or up, as the scroll bar's page commands.
  void DefilerPage(bool AVersLeBas);
  // A scroll bar command (QAbstractSlider's actions), as the bars send them; ignored while a cell edit runs.
  void ActionDefilement(Qt::Orientation AOrientation, int AAction);
  // A grid of one column scrolls horizontally by pixels, 0..(column width - client width).
  bool DefilementPixels() const;
  int32_t DecalageHorizontal() const { return FDecalageHorizontal; }
  int32_t DecalageHorizontalMax() const;
  void SetDecalageHorizontal(int32_t AValeur);
  std::function<void(TVeskCustomAbstractList* Sender, int32_t AAncien, int32_t ANouveau)> SurDecalageHorizontal;

  // The substitute canvas while set, else the paint's (drawing nothing outside a paint).
  TCanvasListe& GetCanvas();
  void SetCanvasSubstitut(TCanvasListe* ACanvas) { FCanvasSubstitut = ACanvas; }
  // Paints the whole view into a painter (what the paint event does).
  void PeindreVue(QPainter& APeintre, const QRect& AZone);

  // ---- Selection (data-row numbers from 1) ----
  const TypeEnsembleCardinal& Selection() const { return FSelection; }
  void SelectionnerLigneDonnees(uint32_t ANumero, bool ASelectionnee);
  // The AIndex-th selected number (from 1) in ascending order; 0 outside 1..count.
  uint32_t GetLigneSelectionnee(int32_t AIndex) const;
  int32_t NombreLignesSelectionnees() const { return FSelection.Count(); }
  bool EstLigneSelectionnee(uint32_t ANumero) const { return FSelection.Count() != 0 && FSelection.Contains(ANumero); }
  // These three change the set without repainting or signalling.
  bool AjouterLigneSelectionnee(uint32_t ANumero) { return FSelection.Add(ANumero); }
  bool RetirerLigneSelectionnee(uint32_t ANumero) { return FSelection.Remove(ANumero); }
  void EffacerSelection() { FSelection.Clear(); }
  // Empties the set, repaints the rows that were selected, signals.
  void ViderSelection();
  // The set becomes { ALignes[i] + FixedRows }, the whole grid repainted; no signal.
  void SelectionnerLignes(const std::vector<int32_t>& ALignes);
  // When ACellule.Y >= FixedRows and RequeteSelection accepts: exactly that row, repainted, signalled.
  void SelectionnerLigne(const TListCoord& ACellule);
  // The rows of the union of both sets repainted; no signal.
  void DefinirSelection(const TypeEnsembleCardinal& AEnsemble);
  // Scrolls the first selected row into view unless a selected row is visible.
  void MontrerSelection();
  // SurSelection, then SurAfficherInfos.
  void SignalerSelection();
  // "Indice de grille hors limites" outside the grid; nothing when SelectionnerCellule refuses.
  void DeplacerCourante(int32_t ACol, int32_t ARow, bool AAvecAncre);
  // Scrolls the least needed to show the cell.
  void MontrerCellule(const TListCoord& ACellule);

  // ---- Interaction state ----
  // 0 idle, 2 creation, 8 modification, 4 deletion drag armed or running, 64 move drag armed or running.
  uint8_t EtatEdition() const { return FEtatEdition; }
  // 0 idle, 2 row sizing, 3 column sizing, 4 row moving, 5 column moving.
  uint8_t EtatSouris() const { return FEtatSouris; }
  bool EditionCelluleEnCours() const { return FEditionCellule; }
  bool GlissementEnCours() const { return FGlissement; }
  TListTimer* MinuteriePression() const { return FMinuterie.get(); }
  TFantome* Fantome() const { return FFantome.get(); }
  bool FantomeHintAffiche() const { return FHintTitreAffiche; }
  const std::string& TamponRecherche() const { return FTampon; }
  // Opened by a right click on a selected data row.
  QMenu* PopupMenu = nullptr;
  THorlogeListe Horloge;
  // Asked before a column is sized (its number) and before a move (from, to); unassigned: allowed.
  std::function<bool(TVeskCustomAbstractList* Sender, int32_t ACol)> SurPeutRetaillerColonne;
  std::function<bool(TVeskCustomAbstractList* Sender, int32_t ADe, int32_t AVers)> SurPeutDeplacerColonne;
  // A click on the creation row: OnClick alone when RequeteCreation refuses, else CycleCreation.
  void LancerCreation(const TListCoord& ACellule);
  // A double click on a data row: nothing when RequeteModification refuses, else Modifier then CycleModification.
  void LancerModification(const TListCoord& ACellule);
  // The cycles; here, without columns, the grid only enters the state and the screen runs the edit.
  virtual void CycleCreation(const TListCoord& ACellule);
  virtual void CycleModification(const TListCoord& ACellule);
  // The cell being edited, filled white by the paint ((-1, -1) when none).
  TListCoord CelluleBlanche() const { return FCelluleBlanche; }

  // The owner form or frame recorded at construction when AObjet is a grid, else nil.
  static QWidget* GetFicheProprietaireListe(QObject* AObjet);

  // ---- IGrilleSaisie (the grid widget's coordinates) ----
  QRect RectangleCellule(int AColonne, int ALigne) override;
  int HauteurLigne(int ALigne) override { return GetRowHeights(ALigne); }
  QFont PoliceGrille() override { return font(); }
  bool ValidationTabulationFlecheDroite() override { return false; }

  // ---- Events ----
  TNotificationListe OnColWidthsChanged;
  TNotificationListe OnRowHeightsChanged;
  TNotificationListe SurAfficherInfos;
  TRequeteListe SurRequeteCreation;
  TRequeteListe SurRequeteModification;
  TRequeteListe SurRequeteSuppression;
  TRequeteListe SurRequeteDeplacement;
  TRequeteListe SurRequeteSelection;
  std::function<bool(TVeskCustomAbstractList* Sender)> SurCreation;
  TNotificationListe SurModification;
  TNotificationListe SurSuppression;
  std::function<void(TVeskCustomAbstractList* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> SurDeplacement;
  TNotificationListe SurSauverPointeurs;
  TNotificationListe SurRestaurerPointeurs;
  TAccesListe SurAccederAuPremier;
  TAccesListe SurAvancer;
  std::function<std::string(TVeskCustomAbstractList* Sender, int32_t ACol, int32_t ARow)> SurAccederInfoFantome;
  std::function<void(TVeskCustomAbstractList* Sender, TColor& CouleurFond, TColor& CouleurForme)>
      SurAccederCouleursFantome;
  std::function<int32_t(TVeskCustomAbstractList* Sender, const std::string& Chaine)> SurParseur;
  TNotificationListe OnBeforeScroll;
  std::function<std::string(TVeskCustomAbstractList* Sender, int32_t ACol, int32_t ARow)> OnVeskHint;
  TNotificationListe OnMouseEnter;
  TNotificationListe OnMouseLeave;
  TNotificationListe SurSelection;
  TNotificationListe OnDblClick;
  TNotificationListe OnClick;
  std::function<void(TVeskCustomAbstractList* Sender, QKeyEvent* AEvent)> OnKeyDown;
  std::function<void(TVeskCustomAbstractList* Sender, QKeyEvent* AEvent)> OnKeyPress;
  // One that raises leaves a journal line and gives up a row or column move just started (its marker erased).
  std::function<void(TVeskCustomAbstractList* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
  std::function<void(TVeskCustomAbstractList* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseUp;
  std::function<void(TVeskCustomAbstractList* Sender, Qt::KeyboardModifiers, int, int)> OnMouseMove;

  // ---- Virtual operations, in their order ----
  virtual bool AvecEdition();
  virtual void NombreLignesChange() {}
  virtual bool Creer();
  virtual void Modifier();
  virtual void Supprimer();
  virtual void Deplacer(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
  virtual bool RequeteSuppression(const TListCoord& ACellule);
  virtual bool RequeteDeplacement(const TListCoord& ACellule);
  virtual bool RequeteSelection(const TListCoord& ACellule);
  virtual bool RequeteCreation(const TListCoord& ACellule);
  virtual bool RequeteModification(const TListCoord& ACellule);
  virtual void HautGaucheVaChanger(const TListCoord& AAncien, const TListCoord& ANouveau) {}
  virtual void CalculerDecalageEdition(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                                       TListCoord& AOffset) = 0;
  virtual void TerminerEdition() = 0;
  virtual bool TerminerCreation() = 0;
  // Inserts (ANombre > 0) or deletes (ANombre < 0) columns or rows at AIndex, their extents with them.
  virtual void InsererOuSupprimer(int32_t AIndex, int32_t ANombre, bool ALignes);
  // Asked on every key press; false drops the key.
  virtual bool AccepterTouche(int ATouche, Qt::KeyboardModifiers AShift) { return true; }
  virtual void ColonneDeplacee(int32_t AOrigine, int32_t ADestination) {}
  virtual void LigneDeplacee(int32_t AOrigine, int32_t ADestination) {}
  virtual void DessinerCelluleListe(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) = 0;
  virtual bool SelectionnerCellule(int32_t ACol, int32_t ARow) { return true; }
  virtual void DimensionsChangees(int32_t AAncienNombreColonnes, int32_t AAncienNombreLignes) {}
  virtual void HautGaucheChange() {}
  // Moves the anchor one cell towards the flagged sides (1 left, 2 right, 4 up, 8 down) within the data area.
  virtual void DefilementAuto(uint8_t ADirections);
  virtual void LargeursColonnesChangees();
  virtual void HauteursLignesChangees();
  virtual void EditerCellule(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                             bool& AContinuerEdition) = 0;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void scrollContentsBy(int ADx, int ADy) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  // With goTabs the grid keeps Tab and Backtab as keys.
  bool focusNextPrevChild(bool ASuivant) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

  // The six regions' lines and cells, the background left over and the creation captions, through GetCanvas.
  // AErreursAttrapees: an exception of a cell's drawing is caught, the cell left filled, and counted.
  void PeindreRegions(const TGeometrieListe& AGeometrie, const QRect* AClip, bool AErreursAttrapees);
  // Rows of every region fed as painting feeds them, each cell handed to ATraiter (the export's walk).
  void ParcourirCellules(const TGeometrieListe& AGeometrie,
                         const std::function<void(int32_t ACol, int32_t ARow, QRect& ARect)>& ATraiter,
                         const std::function<void(int32_t ARow)>& AFinLigne);
  // The top-left cell as it stands, without scrolling (the export's save and restore).
  void ForcerHautGauche(TListCoord ACellule) { FHautGauche = ACellule; }
  bool LigneCreation(int32_t ARow) const {
    return FVeskOptions.Contient(TVeskOption::AvecCreation) && ARow == FFixedRows - 1;
  }
  // A geometry over a client area of AExtent in both directions (the export's).
  TGeometrieListe GeometrieEtendue(int32_t AEtendue) const;
  void MettreAJourBarres();
  // The edition state and the cell-edit flag, for the cycles.
  void SetEtatEdition(uint8_t AEtat) { FEtatEdition = AEtat; }
  void SetEditionCellule(bool AValeur) { FEditionCellule = AValeur; }
  void InclureOption(TListOption AOption, bool AValeur);
  // Runs a cell's edit with the flag set and the ordinary hint suspended; an exception ends it (false, one journal
  // line) instead of leaving the event.
  bool EditerCelluleProtegee(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                             bool& AContinuer);
  void RemplirCelluleBlanc(int32_t ACol, int32_t ARow);
  // The row becomes the only selected one without asking RequeteSelection; no signal.
  void SelectionSeule(int32_t ARow);
  // The title hint (the named columns' grid): a right press over a title cell, and the moves over title cells.
  virtual void OuvrirHintTitre(QPoint AClient) {}
  virtual void SuivreHintTitre(QPoint AClient, QPoint AEcran) {}
  void FermerFantome();
  std::unique_ptr<TFantome>& FantomeDetenu() { return FFantome; }
  void SetHintTitreAffiche(bool AValeur) { FHintTitreAffiche = AValeur; }

 private:
  void TraiterClic(QMouseEvent* AEvent, bool ADouble);
  void AppelerOnMouseDown(Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, QPoint APoint);
  void TraiterRelachement(QMouseEvent* AEvent);
  void SelectionPlage(uint32_t AClique);
  void SelectionBascule(uint32_t AClique);
  void ArmerMinuterie(int AIntervalle, QPoint AEcran, TListCoord ACellule);
  void ArreterMinuterie();
  void DebuterGlissement();
  void CouleursFantome(QPoint AClient, TColor& AFond, TColor& ATexte) const;
  void SuivreFantome(QPoint AEcran, QPoint AClient);
  void QueueClavier(int32_t ANouvelleLigne, Qt::KeyboardModifiers AShift);
  void TraiterCaractere(QKeyEvent* AEvent);
  int64_t MaintenantMs() const;
  int32_t LigneReference() const;
  int32_t BordGaucheColonne(int32_t ACol) const;
  bool BandeRetaillage(QPoint APoint, int32_t& ACol, int32_t& ABord) const;
  void DeplacerColonneSouris(int32_t ADe, int32_t AVers);
  void DeplacerLigneSouris(int32_t ADe, int32_t AVers);

 private:
  void ChangerDimensions(int32_t ANouvellesColonnes, int32_t ANouvellesLignes);
  void ApresChangementFixes();
  void PeindreLignes(const TGeometrieListe& AGeometrie, const TRegionListe& ARegion);
  void PeindreCellules(const TGeometrieListe& AGeometrie, const TRegionListe& ARegion, const QRect* AClip,
                       bool AErreursAttrapees);
  void PeindreLegendesCreation(const TGeometrieListe& AGeometrie);
  void PeindreMarques(QPainter& APeintre);
  void InvaliderLigne(const TGeometrieListe& AGeometrie, int32_t ARow);
  // Child controls (an in-place entry field): a scroll repaints everything instead of moving the contents.
  bool AvecControlesEnfants() const;
  TParametresGeometrieListe ParametresGeometrie() const;
  QWidget* Viewport() const { return viewport(); }

  int32_t FColCount = 5;
  int32_t FRowCount = 5;
  int32_t FFixedCols = 1;
  int32_t FFixedRows = 1;
  int32_t FRightFixedCols = 0;
  int32_t FDefaultColWidth = 64;
  int32_t FDefaultRowHeight = 19;
  int32_t FDefaultMinColWidth = 5;
  int32_t FListLineWidth = 1;
  TEtenduesListe FLargeurs;
  TEtenduesListe FHauteurs;
  TEtenduesListe FTabStops;
  TListOptions FOptions = kOptionsListeDefaut;
  TVeskOptions FVeskOptions{TVeskOption::AvecMultiSelec};
  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
  TScrollStyle FScrollBars = TScrollStyle::ssBoth;
  TColor FColor = clWindow;
  TColor FFixedColor = clBtnFace;
  TColor FCreateColor = 0x00FFFF80;
  TColor FCouleurPolice = clWindowText;
  bool FAvecSkin = false;
  TColor FSkinSelection = clHighlight;
  TColor FSkinFond = clWindow;
  TColor FSkinLignes = clGris;
  TColor FSkinLignesFixes = clBlack;
  TColor FSkinTexteFixe = clWindowText;
  TColor FSkinTexteCreation = clWindowText;
  TListCoord FHautGauche{1, 1};
  TListCoord FCourante{1, 1};
  TListCoord FAncre{1, 1};
  TypeEnsembleCardinal FSelection;
  std::string FTampon;
  int32_t FDecalageHorizontal = 0;
  int64_t FInstantTamponMs = 0;
  uint8_t FEtatEdition = 0;
  uint8_t FEtatSouris = 0;
  bool FEditionCellule = false;
  bool FGlissement = false;
  bool FFantomeLigne = false;
  bool FHintTitreAffiche = false;
  bool FShowHintSauve = false;
  TListCoord FCelluleFantome{-1, -1};
  TListCoord FCelluleBlanche{-1, -1};
  int32_t FColonneRetaillee = -1;
  int32_t FDecalageRetaillage = 0;
  int32_t FPositionRetaillage = 0;
  int32_t FDeplacementDe = 0;
  int32_t FDeplacementVers = 0;
  std::unique_ptr<TListTimer> FMinuterie;
  std::unique_ptr<TFantome> FFantome;
  QWidget* FFicheProprietaire = nullptr;
  TCanvasListe* FCanvasSubstitut = nullptr;
  TCanvasListe FCanvasPeinture;
  int32_t FErreursPeinture = 0;
  std::string FDerniereErreur;
  bool FBarresEnCours = false;
};

}  // namespace korvo
