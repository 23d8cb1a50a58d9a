// TKvSkinListe: the list control of the screens: a rounded, skinned panel around the grid of named columns (made by
// CreerGrille, its own scroll bars off) with two side panels of its own (scroll bars, row buttons, count labels,
// accumulation levels), a sort bar with one or two sort cursors, a caption in the grid's empty area, the skin's
// colours, cell hints for texts too narrow for their column, a copy of the list to the clipboard, a context menu on
// selected rows only and drag and drop seen from outside as one control. Screens set the list's properties and
// events: the list forwards them to the grid or fires its own with itself as sender. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/AscenseursListe.h"
#include "Librairies/ComposantsTransitoires/CurseursTri.h"
#include "Librairies/ComposantsTransitoires/I_GestionExportCSVMultiListes.h"
#include "Librairies/ComposantsTransitoires/ListeDeGrille.h"
#include "Librairies/ComposantsTransitoires/RestaurationVisibilite.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinnable.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace korvo {

class TOptionsWrapper;

KORVO_RS(SkinListe, PressePapiersAbsent, "Copie de la liste impossible : aucun affichage ni presse-papiers");
KORVO_RS(SkinListe, Trier, "Trier");

class TKvSkinListe;

using TNotifyListe = std::function<void(TKvSkinListe* Sender)>;
using TSourisListe =
    std::function<void(TKvSkinListe* Sender, Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int AX, int AY)>;
using TTrisChangesEvent = std::function<void(TKvSkinListe* Sender, TypeTrisChanges ATrisChanges)>;
using TAccederHintListe = std::function<std::string(TKvSkinListe* Sender, int32_t AColonne, int32_t ALigne,
                                                    std::string& ANomCol, int32_t& ALargeurSup)>;
using TAutoriserHintListe = std::function<bool(TKvSkinListe* Sender, int32_t ANumLigne, const std::string& ANomCol)>;
using TDragOverListe = std::function<void(TKvSkinListe* Sender, QObject* ASource, int AX, int AY, bool& AAccept)>;
using TDragDropListe = std::function<void(TKvSkinListe* Sender, QObject* ASource, int AX, int AY)>;

// The image cache's replacement-text provider used by copies (set by the application at start-up; nil: none).
void SetFournisseurTexteImageListes(IFournisseurTexteRemplacementImage* AFournisseur);
IFournisseurTexteRemplacementImage* GetFournisseurTexteImageListes();

class TKvSkinListe : public TKvPanelArrondi, public ISkinnable, public IListeDeGrille {
 public:
  // The grid is AFabriqueGrille's when given (a descendant's own grid class: C++ does not dispatch a virtual call
  // from a constructor), else CreerGrille's.
  explicit TKvSkinListe(QWidget* AOwner = nullptr,
                        std::function<TVeskStringList*(QWidget* AOwner)> AFabriqueGrille = {});
  ~TKvSkinListe() override;

  // ---- ISkinnable, through the attachment ----
  TKvbsSkinData* GetKvSkinData() override { return FSkinnable.GetKvSkinData(); }
  void SetKvSkinData(TKvbsSkinData* ASkinData) override { FSkinnable.SetKvSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override {
    FSkinnable.SetOnInitialiseSkinData(std::move(AEvenement));
  }
  bool GetUseSkinFont() override { return FSkinnable.GetUseSkinFont(); }
  void SetUseSkinFont(bool AUseSkinFont) override { FSkinnable.SetUseSkinFont(AUseSkinFont); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable.ResetSkinData(ATraiteControleFils); }
  TKvCustomSkinnable& KvSkinInformations() { return FSkinnable; }

  // ---- Parts ----
  TVeskStringList* Grille() const { return FGrille; }
  TKvAscenseurVListe* PanneauV() const { return FPanneauV; }
  TKvAscenseurHListe* PanneauH() const { return FPanneauH; }
  QFrame* BarreTri() const { return FBarreTri; }
  TInfosLibelle& LibelleExtraction() { return *FLibelleExtraction; }
  TInfosLibelle& LibelleSelection() { return *FLibelleSelection; }
  TInfosZoneLibre& LibelleZoneLibre() { return *FZoneLibre; }
  bool PanneauVVisible() const { return FPanneauVVisible; }
  bool PanneauHVisible() const { return FPanneauHVisible; }
  bool BarreTriVisible() const { return FNombreTris > 0; }
  // Set while the list is being built (nothing is laid out or ranged then).
  bool EnChargement() const { return FEnChargement; }

  // ---- Forwarded properties ----
  TBorderStyle BorderStyle() const { return FGrille->BorderStyle(); }
  void SetBorderStyle(TBorderStyle AValeur) { FGrille->SetBorderStyle(AValeur); }
  int32_t ColCount() const { return FGrille->ColCount(); }
  void SetColCount(int32_t AValeur);
  TColor CreateColor() const { return FGrille->CreateColor(); }
  void SetCreateColor(TColor AValeur) { FGrille->SetCreateColor(AValeur); }
  int32_t DefaultColWidth() const { return FGrille->DefaultColWidth(); }
  void SetDefaultColWidth(int32_t AValeur) { FGrille->SetDefaultColWidth(AValeur); }
  int32_t DefaultRowHeight() const { return FGrille->DefaultRowHeight(); }
  void SetDefaultRowHeight(int32_t AValeur) { FGrille->SetDefaultRowHeight(AValeur); }
  int32_t DefaultMinColWidth() const { return FGrille->DefaultMinColWidth(); }
  void SetDefaultMinColWidth(int32_t AValeur) { FGrille->SetDefaultMinColWidth(AValeur); }
  bool Editable() const { return FGrille->Editable; }
  void SetEditable(bool AValeur) { FGrille->Editable = AValeur; }
  TVeskOptions VeskOptions() const { return FGrille->VeskOptions(); }
  void SetVeskOptions(TVeskOptions AValeur) { FGrille->SetVeskOptions(AValeur); }
  // The grid's when the list has a window, else true.
  bool GetEnabled() const;
  void SetEnabled(bool AValeur);
  TColor FixedColor() const { return FGrille->FixedColor(); }
  void SetFixedColor(TColor AValeur) { FGrille->SetFixedColor(AValeur); }
  int32_t FixedCols() const { return FGrille->FixedCols(); }
  void SetFixedCols(int32_t AValeur) { FGrille->SetFixedCols(AValeur); }
  int32_t FixedRows() const { return FGrille->FixedRows(); }
  void SetFixedRows(int32_t AValeur) { FGrille->SetFixedRows(AValeur); }
  int32_t ListLineWidth() const { return FGrille->ListLineWidth(); }
  void SetListLineWidth(int32_t AValeur) { FGrille->SetListLineWidth(AValeur); }
  TListOptions Options() const { return FGrille->Options(); }
  void SetOptions(TListOptions AValeur) { FGrille->SetOptions(AValeur); }
  int32_t RightFixedCols() const { return FGrille->RightFixedCols(); }
  void SetRightFixedCols(int32_t AValeur) { FGrille->SetRightFixedCols(AValeur); }
  int32_t RowCount() const { return FGrille->RowCount(); }
  void SetRowCount(int32_t AValeur) { FGrille->SetRowCount(AValeur); }
  bool ShowVeskHint() const { return FGrille->ShowVeskHint; }
  void SetShowVeskHint(bool AValeur) { FGrille->ShowVeskHint = AValeur; }
  bool ShowVeskLigne() const { return FGrille->ShowVeskLigne; }
  void SetShowVeskLigne(bool AValeur) { FGrille->ShowVeskLigne = AValeur; }
  bool DefaulTVeskDrawing() const { return FGrille->DefaulTVeskDrawing; }
  void SetDefaulTVeskDrawing(bool AValeur) { FGrille->DefaulTVeskDrawing = AValeur; }
  int32_t GetColWidths(int32_t AIndex) const { return FGrille->GetColWidths(AIndex); }
  void SetColWidths(int32_t AIndex, int32_t AValeur) { FGrille->SetColWidths(AIndex, AValeur); }
  int32_t GetRowHeights(int32_t AIndex) const { return FGrille->GetRowHeights(AIndex); }
  void SetRowHeights(int32_t AIndex, int32_t AValeur) { FGrille->SetRowHeights(AIndex, AValeur); }
  std::string LibelleCreationCourt() const { return FGrille->TexteCreationCourt; }
  void SetLibelleCreationCourt(const std::string& AValeur) { FGrille->TexteCreationCourt = AValeur; }
  std::string LibelleCreationLong() const { return FGrille->TexteCreationLong; }
  void SetLibelleCreationLong(const std::string& AValeur) { FGrille->TexteCreationLong = AValeur; }
  // The grid's cursors (the list takes the same cursor).
  void SetCursor(const QCursor& ACurseur) {
    setCursor(ACurseur);
    FGrille->setCursor(ACurseur);
  }
  int16_t NormalCursor() const { return FGrille->NormalCursor; }
  void SetNormalCursor(int16_t AValeur) { FGrille->NormalCursor = AValeur; }
  int16_t HintCursor() const { return FGrille->HintCursor; }
  void SetHintCursor(int16_t AValeur) { FGrille->HintCursor = AValeur; }
  // Kept for the screen; the list never reads it.
  TOptionsWrapper* OptionsAssociees = nullptr;
  // The grid's hints (cell hints included).
  bool ShowHint = true;
  // ssBoth, ssHorizontal, ssVertical or ssNone from the side scroll bars' visibility.
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle AValeur);

  // ---- Columns (the grid's) ----
  int32_t GetNumColParRangAffiche(int32_t ARang) const { return FGrille->GetNumColParRangAffiche(ARang); }
  int32_t GetNumColParRang(int32_t ARang) const { return FGrille->GetNumColParRang(ARang); }
  int32_t GetRangAfficheColParNum(int32_t ANumero) const { return FGrille->GetRangAfficheColParNum(ANumero); }
  int32_t GetRangColParNum(int32_t ANumero) const { return FGrille->GetRangColParNum(ANumero); }
  void SetRangColParNum(int32_t ANumero, int32_t AValeur) { FGrille->SetRangColParNum(ANumero, AValeur); }
  int32_t GetRangColParNom(const std::string& ANom) const { return FGrille->GetRangColParNom(ANom); }
  void SetRangColParNom(const std::string& ANom, int32_t AValeur) { FGrille->SetRangColParNom(ANom, AValeur); }
  int32_t GetNumColParNom(const std::string& ANom) const { return FGrille->GetNumColParNom(ANom); }
  int32_t GetLargeurColParNum(int32_t ANumero) const { return FGrille->GetLargeurColParNum(ANumero); }
  void SetLargeurColParNum(int32_t ANumero, int32_t AValeur) { FGrille->SetLargeurColParNum(ANumero, AValeur); }
  int32_t GetLargeurColMMParNum(int32_t ANumero) const { return FGrille->GetLargeurColMMParNum(ANumero); }
  void SetLargeurColMMParNum(int32_t ANumero, int32_t AValeur) { FGrille->SetLargeurColMMParNum(ANumero, AValeur); }
  int32_t GetLargeurColParNom(const std::string& ANom) const { return FGrille->GetLargeurColParNom(ANom); }
  void SetLargeurColParNom(const std::string& ANom, int32_t AValeur) { FGrille->SetLargeurColParNom(ANom, AValeur); }
  std::string GetNomColParNum(int32_t ANumero) const { return FGrille->GetNomColParNum(ANumero); }
  void SetNomColParNum(int32_t ANumero, const std::string& AValeur) { FGrille->SetNomColParNum(ANumero, AValeur); }
  std::string GetNomColParRangAffiche(int32_t ARang) const { return FGrille->GetNomColParRangAffiche(ARang); }
  bool GetColVisibleParNum(int32_t ANumero) const { return FGrille->GetColVisibleParNum(ANumero); }
  // Then the sort cursors are placed again.
  void SetColVisibleParNum(int32_t ANumero, bool AValeur);
  bool GetColVisibleParNom(const std::string& ANom) const { return FGrille->GetColVisibleParNom(ANom); }
  void SetColVisibleParNom(const std::string& ANom, bool AValeur);
  bool GetColDispoParNum(int32_t ANumero) const { return FGrille->GetColDispoParNum(ANumero); }
  void SetColDispoParNum(int32_t ANumero, bool AValeur) { FGrille->SetColDispoParNum(ANumero, AValeur); }
  void SetColDispoParNom(const std::string& ANom, bool AValeur) { FGrille->SetColDispoParNom(ANom, AValeur); }
  bool GetColEditableParNum(int32_t ANumero) const { return FGrille->GetColEditableParNum(ANumero); }
  void SetColEditableParNum(int32_t ANumero, bool AValeur) { FGrille->SetColEditableParNum(ANumero, AValeur); }
  int32_t NombreColonnes() const { return FGrille->NombreColonnes(); }
  void SetHintTitreParRangAffiche(int32_t ARang, const std::string& ATexte) {
    FGrille->SetHintTitreParRangAffiche(ARang, ATexte);
  }
  std::string GetNomColParPosition(int32_t AX) const { return FGrille->GetNomColParPosition(AX); }
  int32_t GetPositionColParNom(const std::string& ANom) const { return FGrille->GetPositionColParNom(ANom); }
  // Takes the descriptor.
  int32_t AjouterColonne(TInfoColonne* AColonne);
  int32_t AjouterColonneProcedures(const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre,
                                   TVeskDrawCellProc AProcCreation, TVeskDrawCellProc AProcCellule,
                                   TVeskEditCellProc AProcEdition, const std::string& ADefaultHintCelluleTitre);
  int32_t AjouterColonneMethodes(const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre,
                                 TVeskDrawCellProc AProcCreation, TVeskDrawCellProc AProcCellule,
                                 TVeskEditCellProc AProcEdition, const std::string& ADefaultHintCelluleTitre);
  // AMasquer on a visible list: the list is hidden until the last reference to ARestauration goes.
  void SupprimerColonnes(bool AMasquer, TRef<IRestaurationVisibilite>& ARestauration);
  int32_t GetLargeurColIdealeParNum(int32_t ANumero) const;
  // 0 for a name no column has.
  int32_t GetLargeurColIdealeParNom(const std::string& ANom) const;
  int32_t GetLargeurTotaleColonnes() const;
  int32_t GetHauteurTotaleLignes() const;
  int32_t GetHauteurBarreTri() const;

  // ---- Rows, selection, view (the grid's) ----
  void DefinirNombreLignesDonnees(int32_t ANombre, int32_t AMode, int32_t ALigneHaut) {
    FGrille->DefinirNombreLignesDonnees(ANombre, AMode, ALigneHaut);
  }
  uint32_t GetLigneSelectionnee(int32_t AIndex) const { return FGrille->GetLigneSelectionnee(AIndex); }
  int32_t GetNombreLignesSelectionnees() const { return FGrille->NombreLignesSelectionnees(); }
  void AjouterLigneSelectionnee(uint32_t ALigne) { FGrille->AjouterLigneSelectionnee(ALigne); }
  bool RetirerLigneSelectionnee(uint32_t ALigne) { return FGrille->RetirerLigneSelectionnee(ALigne); }
  // Empties the set without repainting.
  void ViderSelection() { FGrille->EffacerSelection(); }
  void GetLignesSelectionnees(TypeEnsembleCardinal& AEnsemble) const { AEnsemble = FGrille->Selection(); }
  void MontrerSelection() { FGrille->MontrerSelection(); }
  void InvaliderLigne(int32_t ALigne) { FGrille->InvaliderLigne(ALigne); }
  int32_t GetLigneHaut() const { return FGrille->LigneHaut(); }
  void SetLigneHaut(int32_t AValeur) { FGrille->SetLigneHaut(AValeur); }
  int32_t GetColonneGauche() const { return FGrille->ColonneGauche(); }
  void SetColonneGauche(int32_t AValeur) { FGrille->SetColonneGauche(AValeur); }
  void RectangleCellule(int32_t ACol, int32_t ARow, QRect& ARect) const {
    FGrille->RectangleCellule(ACol, ARow, ARect);
  }
  void GetCelluleSousPoint(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const {
    FGrille->GetCelluleSousPoint(AX, AY, ACol, ARow);
  }
  void CalculerInfosDessin(TypeInfosDessinListe& AInfos) const { FGrille->CalculerInfosDessin(AInfos); }
  TCanvasListe& GetCanvas() { return FGrille->GetCanvas(); }
  // The grid's empty area below its last row, in grid coordinates.
  void GetZoneLibreGrille(QRect& ARect) const;
  // Copies the list to the clipboard (tab-separated, CR LF); Exception without a clipboard.
  void CopierListe(std::vector<std::string>* ANomsColonnesSansTexte);
  // The text CopierListe puts on the clipboard.
  std::string TexteCopieListe(std::vector<std::string>* ANomsColonnesSansTexte);
  // Created on first read and made the list's popup menu.
  TKvSkinPopupMenu* MenuContextuel();
  void SetMenuContextuel(TKvSkinPopupMenu* AMenu) { FMenuContextuelRef = AMenu; }
  // The popup menu opened on selected rows (nil: none).
  QMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu* AMenu) { FPopupMenu = AMenu; }
  // The context-menu request at a point of the list (AClavier: from the keyboard); whether it was handled.
  bool TraiterMenuContextuel(QPoint APoint, bool AClavier);
  // A new button on a side panel.
  TKvFlatBoutonImage* AjouterBouton(bool AVertical, int32_t APosition);
  // The column widths and row heights scaled by AM / AD.
  void ChangerEchelle(int AM, int AD);
  TRef<IGestionExportCSVMultiListes> GestionExportCSVMultiListes;

  // ---- Row buttons and levels ----
  bool AvecBouton(TBoutonListe ABouton) const;
  void SetAvecBouton(TBoutonListe ABouton, bool AValeur);
  bool AvecBoutonCle() const { return AvecBouton(TBoutonListe::Cle); }
  void SetAvecBoutonCle(bool AValeur) { SetAvecBouton(TBoutonListe::Cle, AValeur); }
  bool AvecBoutonCrayon() const { return AvecBouton(TBoutonListe::Crayon); }
  void SetAvecBoutonCrayon(bool AValeur) { SetAvecBouton(TBoutonListe::Crayon, AValeur); }
  bool AvecBoutonPlus() const { return AvecBouton(TBoutonListe::Plus); }
  void SetAvecBoutonPlus(bool AValeur) { SetAvecBouton(TBoutonListe::Plus, AValeur); }
  bool AvecBoutonPoubelle() const { return AvecBouton(TBoutonListe::Poubelle); }
  void SetAvecBoutonPoubelle(bool AValeur) { SetAvecBouton(TBoutonListe::Poubelle, AValeur); }
  bool AvecBoutonDeploiement() const { return AvecBouton(TBoutonListe::Deploiement); }
  void SetAvecBoutonDeploiement(bool AValeur) { SetAvecBouton(TBoutonListe::Deploiement, AValeur); }
  bool AvecBoutonStat() const { return AvecBouton(TBoutonListe::Stat); }
  void SetAvecBoutonStat(bool AValeur) { SetAvecBouton(TBoutonListe::Stat, AValeur); }
  bool AvecBoutonExportCSV() const { return AvecBouton(TBoutonListe::Copier); }
  void SetAvecBoutonExportCSV(bool AValeur) { SetAvecBouton(TBoutonListe::Copier, AValeur); }
  bool EstDeployee() const;
  void SetEstDeployee(bool AValeur);
  bool EstStatistique() const;
  void SetEstStatistique(bool AValeur);
  int32_t NombreNiveaux() const { return FNombreNiveaux; }
  void SetNombreNiveaux(int32_t AValeur);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool AValeur);
  int32_t NiveauCourant() const { return FNiveauCourant; }
  void SetNiveauCourant(int32_t AValeur);
  std::string HintBoutonNiveau(int32_t ANiveau) const;
  void SetHintBoutonNiveau(int32_t ANiveau, const std::string& ATexte);
  // A level button's click (its tag).
  void CliquerNiveau(int AEmplacement);

  // ---- Sort cursors ----
  int32_t NombreTris() const { return FNombreTris; }
  void SetNombreTris(int32_t AValeur);
  std::string GetNomColParNumTri(int32_t ANumero) const;
  void SetNomColParNumTri(int32_t ANumero, const std::string& ANom);
  std::string GetLibelleParNumTri(int32_t ANumero) const;
  void SetLibelleParNumTri(int32_t ANumero, const std::string& ATexte);
  // Created on first use; nil for a number other than 1 or 2.
  TCurseurTri* GetCurseurTri(int32_t ANumero);
  TCurseurTri* CurseurTriExistant(int32_t ANumero) const;
  void DeclencherTri(TCurseurTri* ACurseur, bool AForcer, int32_t ANouvelle, int32_t AAncienne);
  void ActualiserCurseursTri();
  TypeTrisChanges& TrisChanges() { return FTrisChanges; }
  bool GesteTriEnCours() const { return FGesteTri; }
  void SetGesteTri(bool AValeur) { FGesteTri = AValeur; }
  // A left click in the sort bar at AX (sort-bar coordinates).
  void CliquerBarreTri(int AX, int AY);
  // The sort menu's choice of key ATri (the remembered column).
  void ChoisirTri(TypeTris ATri);
  TKvSkinPopupMenu* MenuTri() const { return FMenuTri.get(); }
  // Sort-bar position <-> column position without scrolling.
  int32_t PositionVisible(int32_t AX) const;
  int32_t PositionNonDefilee(int32_t AX) const;

  // ---- Colours ----
  // IListeDeGrille: the skin's light colours, grey without skin data.
  TColor GetCouleurLegere() const override;
  TColor GetCouleurLight() const;
  // The list of a grid: its owner when the grid is skinned and owned by a list.
  static TKvSkinListe* GetSkinListeDeGrille(const TVeskCustomAbstractList* AGrille);
  static TColor GetCouleurLegereListe(const TVeskCustomAbstractList* AGrille);
  static TColor GetCouleurLightListe(const TVeskCustomAbstractList* AGrille);
  static void GetJeuxCouleursListe(const TVeskCustomAbstractList* AGrille, TJeuxCouleurs& AJeu);
  static TColor GetCouleurNiveauListe(const TVeskCustomAbstractList* AGrille, int32_t ANiveauLigne,
                                      int32_t ANiveauReference);
  // The skin's colour set ("Olive" while no skin data is attached).
  TJeuxCouleurs JeuCourant() const;
  // A bitmap resource in the skin's colours (recoloured from "Olive" once the attachment is initialised).
  QImage ImageAdaptee(const char* ANom) const;

  // ---- Layout ----
  void Disposer();
  // Panels' visibility from their contents, then their layout and the list's.
  void ActualiserPanneaux();
  void ActualiserPlages();
  void ActualiserPositions();
  // The cell of the hint shown (display rank, data row; -1, -1 when none).
  TListCoord CelluleHint() const { return FCelluleHint; }
  // The mouse moved over the grid at (AX, AY) (grid coordinates).
  void SuivreHint(int AX, int AY);
  // Drag and drop of any part, as the list's (coordinates in ASender's client).
  void GlisserSur(QWidget* ASender, QDragMoveEvent* AEvent);
  void Deposer(QWidget* ASender, QDropEvent* AEvent);
  void TerminerGlisser(QObject* ACible, int AX, int AY);

  // ---- Events (Sender: the list, but the three edit events: the grid) ----
  TNotifyListe OnClick, OnDblClick, OnMouseEnter, OnMouseLeave;
  std::function<void(TKvSkinListe* Sender, QKeyEvent* AEvent)> OnKeyDown;
  TSourisListe OnMouseDown, OnMouseUp;
  std::function<void(TKvSkinListe* Sender, Qt::KeyboardModifiers AShift, int AX, int AY)> OnMouseMove;
  std::function<void(TKvSkinListe*Sender, int32_t AFrom, int32_t ATo)> OnColumnMoved, OnRowMoved;
  TNotifyListe OnColWidthsChanged, OnRowHeightsChanged, OnRowCountChanged, OnTopLeftChanged;
  std::function<void(TKvSkinListe* Sender, int32_t ANumero)> SurTailleColonneChangee;
  std::function<void(TKvSkinListe* Sender, const TListCoord& AAncien, const TListCoord& ANouveau)> OnPreTopLeftChanged;
  std::function<void(TKvSkinListe* Sender, int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState)>
      OnDrawCell;
  std::function<void(TKvSkinListe* Sender, int32_t ACol, int32_t ARow, bool& ACanSelect)> OnSelectCell;
  std::function<std::string(TKvSkinListe* Sender, int32_t ACol, int32_t ARow)> OnVeskHint;
  std::function<bool(TKvSkinListe*Sender, const TListCoord&ACellule)> SurAccederAuPremier, SurAvancer;
  std::function<void(TKvSkinListe* Sender, TColor& ACouleurFond, TColor& ACouleurForme)> SurAccederCouleursFantome;
  std::function<std::string(TKvSkinListe* Sender, int32_t ACol, int32_t ARow)> SurAccederInfoFantome;
  TNotifyListe SurAfficherInfos;
  std::function<bool(TKvSkinListe* Sender)> SurCreation;
  TSourisListe SurDeplacement;
  TNotifyListe SurModification, SurSuppression, SurSelection, SurRestaurerPointeurs, SurSauverPointeurs;
  std::function<int32_t(TKvSkinListe* Sender, const std::string& AChaine)> SurParseur;
  std::function<void(TVeskStringList* Sender, const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                     TListCoord& AOffsetSuivant)>
      SurContinuerEdition;
  std::function<void(TVeskStringList* Sender)> SurTerminerEdition;
  std::function<bool(TVeskStringList* Sender)> SurTerminerCreation;
  std::function<bool(TKvSkinListe*Sender, const TListCoord&ACellule)> SurRequeteSelection, SurRequeteSuppression,
      SurRequeteDeplacement, SurRequeteModification, SurRequeteCreation;
  TAccederHintListe SurAccederHint;
  TAutoriserHintListe SurAutoriserHint;
  TTrisChangesEvent SurTrierColonnes, SurInverserTri;
  TNotifyListe OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonPlusClick,
      OnBoutonDeploiementClick, OnBoutonStatClick, OnBoutonNiveauClick, OnBoutonCopierClick;
  std::function<void(QWidget*Sender)> OnScrollBarMouseDown, OnScrollBarMouseUp;
  TDragOverListe OnDragOver;
  TDragDropListe OnDragDrop, OnEndDrag;
  // The context-popup event: true when it handled the request.
  std::function<bool(TKvSkinListe* Sender, QPoint APoint)> OnContextPopup;

  // ---- Virtual operations ----
  // The base's grid: a TVeskStringList.
  virtual TVeskStringList* CreerGrille(QWidget* AOwner);
  virtual TColor GetCouleurLigneCreation() { return 0x00FFFFFF; }
  virtual TColor GetCouleurTexteLigneCreation() { return FGrille->GetCouleurTexteCreation(); }
  // The skin's colours on the list and its parts.
  void AppliquerSkin(TKvbsSkinData* ASkinData);

 protected:
  bool event(QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void dragEnterEvent(QDragEnterEvent* AEvent) override;
  void dragMoveEvent(QDragMoveEvent* AEvent) override;
  void dropEvent(QDropEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void Colorer(const TJeuxCouleurs& AJeu, bool AConstruction);
  void CablerGrille();
  void RedirigerGlisserDeposer(QObject* AObjet);
  void CreerBoutonNiveau(int AEmplacement);
  void ActualiserLibellesNiveaux();
  void ReconstruireMenuTri();
  void ColorerMenuTri();
  bool ParentsVisibles() const;
  void EffacerHint();
  void RecolorerImages();

  TKvCustomSkinnable FSkinnable;
  QFrame* FBarreTri = nullptr;
  TVeskStringList* FGrille = nullptr;
  TKvAscenseurVListe* FPanneauV = nullptr;
  TKvAscenseurHListe* FPanneauH = nullptr;
  std::unique_ptr<TInfosLibelle> FLibelleExtraction;
  std::unique_ptr<TInfosLibelle> FLibelleSelection;
  std::unique_ptr<TInfosZoneLibre> FZoneLibre;
  std::array<TCurseurTri*, 2> FCurseurs{};
  std::unique_ptr<TKvSkinPopupMenu> FMenuTri;
  std::unique_ptr<TKvSkinPopupMenu> FMenuContextuel;
  QPointer<TKvSkinPopupMenu> FMenuContextuelRef;
  QPointer<QMenu> FPopupMenu;
  bool FPanneauVVisible = true;
  bool FPanneauHVisible = true;
  int32_t FNombreTris = -1;
  int32_t FNombreNiveaux = 0;
  int32_t FNiveauCourant = 0;
  TypeTrisChanges FTrisChanges;
  std::string FColonneCliquee;
  bool FGesteTri = false;
  TListCoord FCelluleHint{-1, -1};
  bool FEnChargement = true;
  bool FEnDestruction = false;
  bool FDisposition = false;
};

}  // namespace korvo
