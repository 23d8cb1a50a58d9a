// TListeSelec: the selection list on screen. A skinned frame holding the list (ListeChoix), the sort bar (PanelTri)
// with its button, captions and menu; its rules are TModeleListeSelec's, and this class gives them the grid: the
// shown columns (with a "Check" column for tick boxes) drawn from the content, the tick icons, mouse, keys and
// double click, the grid's selection, edit, deletion and move requests, the drag's ghost and its drop, the sort
// cursors and menu, the 500 ms scroll timer, the skin and the controls embedded in cells. An exception
// the content does not accept stops at the list's event handlers: it is journalled and shown, and the host has had
// its SurEdition(false). Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;
class QMenu;
class QTimer;
class QKeyEvent;

namespace korvo {

class TKvFlatBoutonImage;
class TKvSkinListe;
class TKvSkinPopupMenu;
class TVeskPanel;
class TVeskStringList;

KORVO_RS(ListeSelec, CumulPar, "Cumul par : ");
KORVO_RS(ListeSelec, Nouveau, "Nouveau");

// A control placed in a cell: the rectangle it must take (emptied once used), the control and what makes it.
struct TControleIncruste {
  QRect Rect;
  QPointer<QWidget> Controle;
  std::function<QWidget*(QWidget* AGrille)> Fabrique;
};

// What lies under the cursor during a drag: the list itself (SurListe, Point = the cell as position among the shown
// columns, -1 the "Check" column, and content row, the row count when no data row is hit), another control (Point
// in its coordinates) or nothing; Annule over a drag ghost.
struct TCibleGlisser {
  QWidget* Cible = nullptr;
  TPointControle Point;
  bool SurListe = false;
  bool Annule = false;
};

// The tick icons, drawn by the list: 0 green tick, 1 framed green tick, 2 grey tick, 3 framed grey tick, 4 empty
// frame; 16 x 16.
QImage ImageCocheSelec(int AIcone);

class TListeSelec : public TKvSkinFrame, public TModeleListeSelec {
 public:
  explicit TListeSelec(QWidget* AOwner = nullptr, IContainerListeSelec* AHote = nullptr);
  ~TListeSelec() override;

  TKvSkinListe* ListeChoix() const { return FListeChoix; }
  TVeskPanel* PanelTri() const { return FPanelTri; }
  TKvFlatBoutonImage* BoutonTri() const { return FBoutonTri; }
  QLabel* LabelPar() const { return FLabelPar; }
  QLabel* LabelTri() const { return FLabelTri; }
  TKvSkinPopupMenu* MenuTri() const { return FMenuTri; }

  // Layout.
  void DefinirLignesTitre(const std::vector<double>& AHauteurs);
  void DefinirColonnes(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs);
  // Shares the frame width over the stretchable columns; false with the widths unchanged.
  bool RepartirLargeur(int32_t ALargeur);
  // The same for a frame of that whole width (the grid's lines, side panel and border taken off).
  bool RepartirLargeurCadre(int32_t ALargeurCadre) { return RepartirLargeur(ALargeurCadre - BordsGrille()); }
  // A list over a simple content (the model's step), its one column as wide as ALargeur less the fixed part.
  void InitialiserSimple(TContenuSelecSimple* AContenu, int32_t ANbLignes, TTableauOuvert<int32_t> ASelectionInitiale,
                         uint32_t AOptions, int32_t ALargeur);
  using TModeleListeSelec::InitialiserSimple;
  const std::vector<int32_t>& LargeursColonnes() const { return FLargeurs; }
  void SetNombreLignesVisibles(int32_t ANombre) { FLignesVisiblesVoulues = ANombre; }
  int32_t NombreLignesVisibles() const { return FLignesVisiblesVoulues; }
  // The height bounds Ajuster keeps to (callers pass their panel's height).
  void SetHauteurMinimale(int32_t AValeur) { FHauteurMinimale = AValeur; }
  void SetHauteurMaximale(int32_t AValeur) { FHauteurMaximale = AValeur; }
  // Fits the frame to its rows: the wanted height (AHauteur > 0 replaces it) within the height bounds and the total
  // width go to the host's SurRedimensionnement (without a host the frame takes them); then the width is shared
  // (unless cSelecLargeurLibre) and, with ARecalculerLignes, the wanted visible rows follow the height.
  void Ajuster(int32_t AHauteur, bool ARecalculerLignes);
  int32_t HauteurVoulue() const;
  // Sort bar, frame overhead, title rows and creation row, horizontal scroll bar.
  int32_t HauteurFixe() const;
  // The fixed part and every column's width.
  int32_t LargeurTotale() const;
  // Takes the frame out of its parent and puts it at (AGauche, AHaut) in APanel; with a host the frame takes the
  // panel's size policy (Qt's counterpart of the panel's anchors).
  void Placer(QWidget* APanel, int32_t AGauche, int32_t AHaut);
  void AppliquerPresentationStandard(bool AAvecDeuxBarres);

  // The sort menu: one item per label, its position as tag; the chosen item's caption goes to LabelTri.
  void DefinirMenuTri(const std::vector<std::string>& ALibelles, int32_t ACourant,
                      std::function<void(TListeSelec*, int32_t)> AGestionnaire, const std::string& ALibellePar);
  void SetLibellePar(const std::string& ATexte);
  void ChoisirTri(int32_t APosition);
  // Opens the sort menu at the list's top-left corner (returns once it closes).
  void OuvrirMenuTri();

  // The whole row from the first shown column (the tick cell too when reused) to the last column.
  TRectControle GetRectLigne(int32_t ALigne);
  TColor GetCouleurNiveau(int32_t ANiveau) const;

  // The two calls for controls embedded in cells. Placer: made by the factory, bounds from the rectangle, named
  // "_<number>_<class>" for a number >= 0, visible unless scrolling, parented to the grid. Replacer: moved to the
  // rectangle, shown and raised when hidden and not scrolling. Both do nothing for an empty rectangle and empty it.
  void PlacerControleIncruste(TControleIncruste& AControle, int32_t ANumero);
  void ReplacerControleIncruste(TControleIncruste& AControle);
  bool EnDefilement() const { return FDefilement; }
  // A scroll step (the timer starts again) and its end (timer or scroll bar released).
  void PasDefilement();
  void FinDefilement();

  // Events of the grid, also reached by tests. Coordinates are the grid's.
  void SourisBas(Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int AX, int AY, bool ADouble);
  void DoubleClic();
  void ToucheBas(int ATouche);
  // The creation row's request: creations run here (the grid starts no cycle of its own); the row then shows the
  // content's texts instead of the grid's creation caption.
  void LancerCreation();
  void ClicCrayon();
  void ClicPoubelle();
  // The grid's selection request for a cell (grid coordinates): the clicked cell is kept and the content's Clic
  // answers, with Extension for a multiple-selection list without tick boxes while Shift is held.
  bool RequeteSelection(int32_t AColonneGrille, int32_t ALigneGrille);
  // The grid's edit request for a cell: EditerCellule on a data row, then the selection-change step (grew).
  void EditionDemandee(int32_t AColonneGrille, int32_t ALigneGrille);
  bool DernierClicNonEdition() const { return FDernierClicNonEdition; }

  // Dragging. The grid's deletion (ADeplacement false) or move request: the content's text for the selection
  // becomes the ghost text; accepted when it is not empty.
  bool RequeteGlisser(bool ADeplacement);
  const std::string& TexteFantome() const { return FTexteFantome; }
  TCibleGlisser CibleSous(QPoint AEcran) const;
  // The ghost's colours over what lies at AEcran (the content's CouleursFantome).
  void CouleursFantome(QPoint AEcran, TColor& AFond, TColor& AForme);
  // The drop at AEcran: the content's Deposer for the selection, unless over a ghost.
  void Deposer(QPoint AEcran);

  // Runs an event handler: what the content does not accept is journalled and shown (AfficheurErreur, a message
  // box by default).
  void Proteger(const std::function<void()>& AAction);
  std::function<void(const std::string&)> AfficheurErreur;

  // Handlers and providers screens set.
  std::function<void(TListeSelec*, int32_t, int32_t)> SurClicDroit;
  // The context menu for the ticked and unticked sets (nil: the list's own menu).
  std::function<QMenu*(TListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&)> FournisseurMenu;
  std::function<Qt::CursorShape(TListeSelec*, int32_t, int32_t, Qt::CursorShape)> FournisseurCurseur;
  std::string LibelleCreationCourt = LireChaine(ListeSelec_RS_Nouveau);
  std::string LibelleCreationLong = LireChaine(ListeSelec_RS_Nouveau);

  // Hooks of the model.
  void AppliquerOptions() override;
  void Repeindre(int32_t ALigne) override;
  void MettreAJourSelectionGrille() override;
  void Reagencer() override;
  void CacherControlesIncrustes() override;
  bool EstVisible() const override { return isVisible(); }
  void AfficherBulle(const std::string& ATexte) override;
  bool ToucheMultipleEnfoncee() const override;
  void PeindreFondNonEditable(const TRectControle& ARect, QPainter* ACanvas) override;
  TRectControle RectCellule(int32_t ALigne, int32_t AColonne) override;
  void DessinerCelluleDansCoche(int32_t ALigne, const TRectControle& ARect, QPainter* ACanvas) override;
  // Draws over a title cell (the content's DessinerTitre by default).
  virtual void DessinerTitre(int32_t ALigneTitre, int32_t AColonne, const TRectControle& ARect, QPainter* ACanvas);

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void SurSkinData(TKvbsSkinData* ASkinData) override;
  // The frame's width shared again over the columns (the resize step), unless cSelecLargeurLibre.
  void RedistribuerLargeur();
  // The widths of the width table given to the grid's columns.
  void AppliquerLargeursGrille();
  void PasserNomsTri();
  // Grid column -> content column (-1 the "Check" column, -2 none).
  int32_t ColonneContenu(int32_t AColonneGrille) const;
  std::vector<int32_t> FLargeurs;

 private:
  void ConstruireColonnes();
  // Grid row <-> content row (data >= 0, creation -1, titles below).
  int32_t LigneContenu(int32_t ALigneGrille) const;
  int32_t LigneGrille(int32_t ALigneContenu) const;
  void DessinerCellule(int32_t AColonne, TVeskStringList* AGrille, int32_t ARow, QRect& ARect, bool ASelection);
  void DessinerCoche(TVeskStringList* AGrille, int32_t ARow, QRect& ARect);
  void DisposerParties();
  // What the grid takes beside its columns (lines, side panel, border).
  int32_t BordsGrille() const;
  // The skin step: the sort button's image "ChoixFamille", the sort menu's and the sort bar's colours.
  void AppliquerSkinParties(TKvbsSkinData* ASkinData);

  TKvSkinListe* FListeChoix = nullptr;
  TVeskPanel* FPanelTri = nullptr;
  TKvFlatBoutonImage* FBoutonTri = nullptr;
  QLabel* FLabelPar = nullptr;
  QLabel* FLabelTri = nullptr;
  TKvSkinPopupMenu* FMenuTri = nullptr;
  QTimer* FMinuterie = nullptr;
  QWidget* FBulle = nullptr;
  std::function<void(TListeSelec*, int32_t)> FGestionnaireTri;
  std::vector<double> FFacteursTitres;
  std::vector<QPointer<QWidget>> FIncrustes;
  int32_t FLignesVisiblesVoulues = 25;
  int32_t FLignesVisiblesMinimum = 2;
  int32_t FLigneCocheTitre = -1;
  uint64_t FPremierClic = 0;
  bool FCocheUnique = false;
  bool FDernierClicNonEdition = true;
  int32_t FDerniereColonne = -1;
  int32_t FDerniereLigne = -1;
  bool FDefilement = false;
  bool FAjustement = false;
  int32_t FHauteurMinimale = 0;
  int32_t FHauteurMaximale = INT32_MAX;
  int32_t FLargeurMaximale = INT32_MAX;
  std::string FTexteFantome;
};

}  // namespace korvo
