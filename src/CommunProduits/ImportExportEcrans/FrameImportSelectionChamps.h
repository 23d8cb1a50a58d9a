// TFrameImportSelectionChamps: the import's column-mapping grid, on a skinned list. One grid column per source column,
// a title naming the field the column feeds (chosen from a menu of the table's fields, one submenu per category
// level, opened from the last title row, which carries the "TriCurseur" picture as its sign) and the simulated values
// of the first rows with their verdicts. Every choice made here is written into the current and the saved
// correspondence; a reload maps every column whose name the saved correspondence knows. With column removal on
// (column-choosing sources) a first title row names the source column and drags it onto another to exchange them, and
// the list's key button opens the column dialog. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QImage>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QLabel;
class QMenu;
class QRect;
class QWidget;

namespace korvo {

KORVO_RS(FrameImportSelectionChamps, ChampIgnore, "Champ ignoré");
KORVO_RS(FrameImportSelectionChamps, ChampsManquants, "%d champ(s) manquant(s).");
KORVO_RS(FrameImportSelectionChamps, AuMoinsUn, "* Au moins un de ces champs est obligatoire");
KORVO_RS(FrameImportSelectionChamps, Vide, "<vide>");
KORVO_RS(FrameImportSelectionChamps, SeraModifie, "Ce champ sera modifié !");
KORVO_RS(FrameImportSelectionChamps, NeSeraPasImporte, "Ce champ ne sera pas importé !");
KORVO_RS(FrameImportSelectionChamps, LigneNonImportee, "Cette ligne ne sera pas importée !");
KORVO_RS(FrameImportSelectionChamps, ImportImpossible, "Import impossible");

class TChampImportExport;
class TCorrespondanceImport;
class TFicheImportSelectionChamps;
class TGlissementColonnes;
class TKvFlatBoutonImage;
class TKvSkinListe;
class TImport;
class TSourceImport;
class TSourceImportAvecSelection;
class TViewImportExportTable;
class TViewImportSimulation;

// The mapping grid as its hosts see it (the import wizard, the SQL import dialog, the directory imports).
class IImportSelectionChamps {
 public:
  virtual ~IImportSelectionChamps() = default;
  // Shows a text or clipboard source; with AReload the source is created again from the simulation view.
  virtual void Afficher(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable, bool AReload,
                        TCorrespondanceImport* ACorrespondanceSauvee, TImport* AImport) = 0;
  virtual void Placer(QWidget* AParent) = 0;
  virtual void Liberer() = 0;
  virtual void Vider() = 0;
  virtual void SetSurChangement(std::function<void()> AOnChangement) = 0;
  virtual TCorrespondanceImport* GetCorrespondance() const = 0;
};

class TFrameImportSelectionChamps : public TKvSkinFrame, public IImportSelectionChamps {
 public:
  explicit TFrameImportSelectionChamps(QWidget* AOwner = nullptr);
  ~TFrameImportSelectionChamps() override;

  void Afficher(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable, bool AReload,
                TCorrespondanceImport* ACorrespondanceSauvee, TImport* AImport) override;
  void Placer(QWidget* AParent) override;
  void Liberer() override;
  void Vider() override;
  void SetSurChangement(std::function<void()> AOnChangement) override { FOnChangement = std::move(AOnChangement); }
  TCorrespondanceImport* GetCorrespondance() const override { return FCorrespondance; }

  // Removal of columns (Delete), two title rows (the source column's name above the field) and the key button of
  // the column dialog.
  void PermettreSuppressionColonnes();
  // The column dialog of a column-choosing source, at the key button; on "Valider" the grid is rebuilt from the
  // source's new columns and the change event runs. Answers the dialog's modal result (0 without such a source).
  int OuvrirSelectionColonnes();
  // The list's key button; nil until column removal is on.
  TKvFlatBoutonImage* BoutonClef() const;
  // The dialog while it runs (nil otherwise).
  TFicheImportSelectionChamps* DialogueColonnes() const { return FDialogue; }
  // Shows a column-choosing source; nothing given is owned.
  void AfficherAvecSelection(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable,
                             TCorrespondanceImport* ACorrespondanceSauvee, TCorrespondanceImport* ACorrespondance,
                             TImport* AImport, TSourceImportAvecSelection* ASource);
  void Reconstruire(bool AReload);

  TKvSkinListe* Liste() const { return FListe; }
  int32_t NombreColonnes() const { return static_cast<int32_t>(FColonnes.size()); }
  int32_t NombreLignes() const;
  // A column's title: the field it feeds ("* " when mandatory) or "Champ ignoré", under the source column's name and
  // a line feed with two title rows.
  std::string Entete(int32_t AColonne) const;
  // A value cell (rows from 0): its text ("<vide>" for an empty value), its verdict's hint (empty when the value is
  // imported as it stands), and the colours it is drawn in: the selection's for the selected column, grey for a
  // column feeding no field; verdicts in red, bold when the row is refused.
  std::string TexteCellule(int32_t ALigne, int32_t AColonne) const;
  std::string IndicationCellule(int32_t ALigne, int32_t AColonne) const;
  TColor CouleurFond(int32_t ALigne, int32_t AColonne) const;
  TColor CouleurTexte(int32_t ALigne, int32_t AColonne) const;
  // Where the menu's sign goes in a title cell of that rectangle (the last title row): 25 pixels from its right
  // edge, 4 from its top.
  QRect RectangleImage(const QRect& ACellule) const;
  QMenu* MenuChamps() const { return FMenu; }
  // "%d champ(s) manquant(s)." or empty.
  std::string MessageManquants() const;
  bool DeuxLignesEntete() const { return FSuppression; }
  // The source column shown in a grid column; empty outside.
  std::string ColonneSource(int32_t AColonne) const;
  int32_t ColonneSelectionnee() const { return FSelection; }
  void SelectionnerColonne(int32_t AColonne);
  // Opens the field menu for a grid column (under its header cell unless AMontrer is false).
  void OuvrirMenu(int32_t AColonne, bool AMontrer = true);
  // Associates the menu's column with the view's field at APosition, or with none when APosition < 0.
  void ChoisirChamp(int32_t APosition);
  // Removes the selected column from a column-choosing source (removal on).
  void SupprimerSelection();
  // Exchanges two columns of a column-choosing source (removal on): the grid is rebuilt with the second selected.
  void EchangerColonnes(int32_t AColonne, int32_t AColonneCible);
  TGlissementColonnes* Glissement() const { return FGlissement; }
  int32_t LargeurRetenue(const std::string& AColonne) const;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  struct TypeCellule {
    std::string Texte;
    TypeSolutionErreurImportation Solution = TypeSolutionErreurImportation::SEI_OK;
    std::string Indication;
  };
  void LibererPropres();
  void ConstruireMenu();
  void Simuler();
  void ConstruireColonnes();
  int32_t Largeur(int32_t AColonne) const;
  const TypeCellule* Cellule(int32_t ALigne, int32_t AColonne) const;
  bool Ignoree(int32_t AColonne) const;
  void Changement();

  TViewImportSimulation* FViewSimulation = nullptr;
  TViewImportExportTable* FViewTable = nullptr;
  TImport* FImport = nullptr;
  TCorrespondanceImport* FCorrespondance = nullptr;
  TCorrespondanceImport* FCorrespondanceSauvee = nullptr;
  TSourceImport* FSource = nullptr;
  TSourceImportAvecSelection* FSourceSelection = nullptr;
  std::unique_ptr<TSourceImport> FSourcePropre;
  std::unique_ptr<TCorrespondanceImport> FCorrespondancePropre;
  std::vector<std::string> FColonnes;
  // Per column, per simulated row.
  std::vector<std::vector<TypeCellule>> FCellules;
  std::map<std::string, int32_t> FLargeurs;
  std::function<void()> FOnChangement;
  int32_t FSelection = -1;
  int32_t FColonneMenu = -1;
  bool FMasquerIgnores = false;
  bool FSuppression = false;
  bool FReconstruction = false;
  QImage FImage;
  TKvSkinListe* FListe;
  QLabel* FMessage;
  QLabel* FLegende;
  QMenu* FMenu;
  TGlissementColonnes* FGlissement;
  TFicheImportSelectionChamps* FDialogue = nullptr;
};

}  // namespace korvo
