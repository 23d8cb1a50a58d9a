// TFrameImportSelectionChamps: the import's column-mapping grid. One grid column per source column, a header naming
// the field the column feeds (chosen from a menu of the table's fields, one submenu per category level) and the
// simulated values of the first rows with their verdicts. Every choice made here is written into the current and the
// saved correspondence; a reload maps every column whose name the saved correspondence knows. With column removal on
// (column-choosing sources) the header's first row drags a column onto another to exchange them and the key button
// opens the column dialog. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QImage>
#include <QtWidgets/QHeaderView>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;
class QMenu;
class QRect;
class QTableWidget;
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

// The mapping grid's header: each cell's last row carries the "TriCurseur" picture (magenta transparent) 25 pixels
// from its right edge and 4 from its top, the sign that it opens the field menu.
class TEnteteSelectionChamps : public QHeaderView {
 public:
  explicit TEnteteSelectionChamps(QWidget* AParent = nullptr);
  // Where the picture goes in a section of that rectangle, for one or two header rows.
  QRect RectangleImage(const QRect& ASection) const;
  void SetDeuxLignes(bool AValeur) { FDeuxLignes = AValeur; }

 protected:
  void paintSection(QPainter* APainter, const QRect& ARectangle, int ASection) const override;

 private:
  QImage FImage;
  bool FDeuxLignes = false;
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

  // Removal of columns (Delete), two header rows (the source column's name above the field) and the key button of
  // the column dialog.
  void PermettreSuppressionColonnes();
  // The column dialog of a column-choosing source, at the key button; on "Valider" the grid is rebuilt from the
  // source's new columns and the change event runs. Answers the dialog's modal result (0 without such a source).
  int OuvrirSelectionColonnes();
  TKvFlatBoutonImage* BoutonClef() const { return FBoutonClef; }
  // The dialog while it runs (nil otherwise).
  TFicheImportSelectionChamps* DialogueColonnes() const { return FDialogue; }
  // Shows a column-choosing source; nothing given is owned.
  void AfficherAvecSelection(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable,
                             TCorrespondanceImport* ACorrespondanceSauvee, TCorrespondanceImport* ACorrespondance,
                             TImport* AImport, TSourceImportAvecSelection* ASource);
  void Reconstruire(bool AReload);

  QTableWidget* Grille() const { return FGrille; }
  TEnteteSelectionChamps* Entete() const { return FEntete; }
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
  void LibererPropres();
  void ConstruireMenu();
  void Simuler();
  void Largeurs();
  std::string Entete(int32_t AColonne) const;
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
  std::map<std::string, int32_t> FLargeurs;
  std::function<void()> FOnChangement;
  int32_t FSelection = -1;
  int32_t FColonneMenu = -1;
  bool FMasquerIgnores = false;
  bool FSuppression = false;
  bool FReconstruction = false;
  QTableWidget* FGrille;
  TEnteteSelectionChamps* FEntete;
  QLabel* FMessage;
  QLabel* FLegende;
  QMenu* FMenu;
  TKvFlatBoutonImage* FBoutonClef;
  TGlissementColonnes* FGlissement;
  TFicheImportSelectionChamps* FDialogue = nullptr;
};

}  // namespace korvo
