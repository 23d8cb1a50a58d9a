// TVeskStringList: the grid of named columns. Each column is a TInfoColonne, numbered in order of addition; the
// user's order of all columns (rank) and the order of the displayed ones (display rank = grid column + 1) are kept
// in step with the grid's columns, title cells of several columns merge into groups, and the texts the cells draw
// are exported row by row as delimited text through a recording canvas. Main thread only.
#pragma once

#include <QtGui/QCursor>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/InfoColonne.h"
#include "Librairies/ComposantsTransitoires/VeskDrawAbstractList.h"
#include "Librairies/Conteneurs/Associations.h"
#include "Librairies/DialoguesKorvo/I_GestionCacheImages.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ListesColonnes, NomVide, "ATTENTION : impossible de gérer une colonne nommée '' ");
KORVO_RS(ListesColonnes, NomExistant, "ATTENTION : la colonne nommée '%s' existe déjà ");

// The text standing for an image drawn in a cell (the 1-based column and data-row numbers); it may name the column.
using TTexteImageListe = std::function<std::string(QObject* Sender, int32_t AColonne, int32_t ALigne,
                                                   std::string& ANomCol, int32_t& ALargeurSup)>;

// The offset to the next cell for a final key, during a creation (ACreation) or a modification.
TListCoord DecalageEditionParDefaut(TypeToucheDeValidation AToucheFinale, bool ACreation);

class TVeskStringList : public TVeskDrawAbstractList {
 public:
  explicit TVeskStringList(QWidget* AOwner = nullptr);
  ~TVeskStringList() override;

  // ---- Declaring columns ----
  // Takes the descriptor; returns its number.
  int32_t AjouterColonne(TInfoColonne* AColonne) override;
  int32_t AjouterColonneProcedures(const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre,
                                   TVeskDrawCellProc AProcCreation, TVeskDrawCellProc AProcCellule,
                                   TVeskEditCellProc AProcEdition, const std::string& ADefaultHintCelluleTitre);
  int32_t AjouterColonneMethodes(const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitreObj,
                                 TVeskDrawCellProc AProcCreationObj, TVeskDrawCellProc AProcCelluleObj,
                                 TVeskEditCellProc AProcEditionObj, const std::string& ADefaultHintCelluleTitre);
  // Warns of an empty name or one already used (the column is created all the same).
  std::unique_ptr<TInfoColonneCallbacks> CreerInfoColonneCallbacks(
      const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre, TVeskDrawCellProc AProcCreation,
      TVeskDrawCellProc AProcCellule, TVeskEditCellProc AProcEdition, const std::string& ADefaultHintCelluleTitre);
  void SupprimerColonnes();
  int32_t NombreColonnes() const { return static_cast<int32_t>(FColonnes.size()); }
  // Edit position min(APosition, count) is given column ANumero.
  void DefinirOrdreEdition(int32_t ANumero, int32_t APosition);
  int32_t GetNumColOrdreEdition(int32_t APosition) const;

  // ---- Finding columns (names compared exactly, the first match wins) ----
  TInfoColonne* GetColParNum(int32_t ANumero) const;
  TInfoColonne* GetColParRangAffiche(int32_t ARangAffiche) const;
  int32_t GetNumColParRangAffiche(int32_t ARangAffiche) const;
  int32_t GetNumColParRang(int32_t ARang) const;
  int32_t GetNumColParNom(const std::string& ANom) const;
  int32_t GetRangColParNom(const std::string& ANom) const;
  // 0 when hidden.
  int32_t GetRangAfficheColParNum(int32_t ANumero) const;
  int32_t GetRangColParNum(int32_t ANumero) const;
  std::string GetNomColParNum(int32_t ANumero) const;
  std::string GetNomColParRangAffiche(int32_t ARangAffiche) const;
  std::string GetNomColParPosition(int32_t AX) const;
  int32_t GetPositionColParNom(const std::string& ANom) const;
  int32_t NombreColonnesAffichees() const { return static_cast<int32_t>(FAffichage.size()); }

  // ---- Properties by number and by name ----
  void SetRangColParNum(int32_t ANumero, int32_t AValeur);
  void SetRangColParNom(const std::string& ANom, int32_t AValeur);
  int32_t GetLargeurColParNum(int32_t ANumero) const;
  void SetLargeurColParNum(int32_t ANumero, int32_t AValeur);
  int32_t GetLargeurColParNom(const std::string& ANom) const;
  void SetLargeurColParNom(const std::string& ANom, int32_t AValeur);
  int32_t GetLargeurColMMParNum(int32_t ANumero) const;
  void SetLargeurColMMParNum(int32_t ANumero, int32_t AValeur);
  void SetNomColParNum(int32_t ANumero, const std::string& AValeur);
  bool GetColVisibleParNum(int32_t ANumero) const;
  void SetColVisibleParNum(int32_t ANumero, bool AValeur);
  bool GetColVisibleParNom(const std::string& ANom) const;
  void SetColVisibleParNom(const std::string& ANom, bool AValeur);
  bool GetColDispoParNum(int32_t ANumero) const;
  void SetColDispoParNum(int32_t ANumero, bool AValeur);
  void SetColDispoParNom(const std::string& ANom, bool AValeur);
  bool GetColEditableParNum(int32_t ANumero) const;
  void SetColEditableParNum(int32_t ANumero, bool AValeur);

  // ---- Title hints and groups ----
  bool AvecHintTitre(int32_t ARangAffiche) const;
  void SetHintTitreParRangAffiche(int32_t ARangAffiche, const std::string& ATexte);
  std::string TexteHintCellule(int32_t ACol, int32_t ARow);
  // Group 0 removes the cell from its group.
  void DefinirGroupeTitre(const std::string& ANomColonne, uint32_t AGroupe, int32_t ALigne);
  uint32_t GroupeTitre(const std::string& ANomColonne, int32_t ALigne) const;
  // Widens a title cell's rectangle over its group (the group's number), or an ungrouped title over the title rows
  // below the groups (0).
  uint32_t RectangleGroupeTitre(const std::string& ANomColonne, int32_t ARangAffiche, QRect& ARect, int32_t ALigne,
                                bool AEtendreVerticalement);

  // ---- Export ----
  // Every row (the creation row excepted) and every column in display order, as the cells draw them, joined with
  // ASeparateur. An image cell of a data row takes ATexteImage's text, else the provider's; still empty, the column
  // name ATexteImage gave goes to ANomsColonnesSansTexte. The canvas and the top-left cell are restored on every
  // path.
  void ExporterTextesCellules(QObject* AListe, char ASeparateur, IFournisseurTexteRemplacementImage* AFournisseur,
                              const TTexteImageListe& ATexteImage, int32_t& ANbColonnes,
                              std::vector<std::string>* ANomsColonnesSansTexte, std::vector<std::string>& ALignes);

  // Under the applying flag the grid's widths follow the descriptors.
  void AppliquerColonnes();

  int16_t NormalCursor = 0;
  int16_t HintCursor = 2;
  std::function<void(TVeskStringList* Sender, int32_t Numero)> SurTailleColonneChangee;
  std::function<void(TVeskStringList* Sender, const TListCoord& Cellule, TypeToucheDeValidation ToucheFinale,
                     TListCoord& OffsetSuivant)>
      SurContinuerEdition;
  std::function<void(TVeskStringList* Sender)> SurTerminerEdition;
  std::function<bool(TVeskStringList* Sender)> SurTerminerCreation;

  // ---- Overrides ----
  void LargeursColonnesChangees() override;
  void ColonneDeplacee(int32_t AOrigine, int32_t ADestination) override;
  void LigneDeplacee(int32_t AOrigine, int32_t ADestination) override;
  void DessinerCelluleListe(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void EditerCellule(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                     bool& AContinuerEdition) override;
  void CalculerDecalageEdition(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                               TListCoord& AOffset) override;
  void TerminerEdition() override;
  bool TerminerCreation() override;
  // With columns: the cell-by-cell walks over the edit order (creation) and the display ranks (modification).
  void CycleCreation(const TListCoord& ACellule) override;
  void CycleModification(const TListCoord& ACellule) override;
  // Row 0, or above the creation row (above FixedRows without AvecCreation).
  bool CelluleTitre(int32_t ARow) const;
  bool CurseurHintActif() const { return FCurseurHint; }

 protected:
  void OuvrirHintTitre(QPoint AClient) override;
  void SuivreHintTitre(QPoint AClient, QPoint AEcran) override;

 private:
  static void Deplacer(std::vector<int32_t>& ASequence, int32_t ADe, int32_t AVers);
  static int32_t Position(const std::vector<int32_t>& ASequence, int32_t ANumero);
  std::string CleGroupe(int32_t ALigne, const std::string& ANom) const;
  bool ColonneEditable(int32_t ACol) const;
  QPoint PositionHintTitre(int32_t ACol, int32_t ARow) const;
  int FFantomeHauteur() const;

  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;
  // Column numbers in rank order, and the displayed ones in display order.
  std::vector<int32_t> FRangs;
  std::vector<int32_t> FAffichage;
  std::vector<int32_t> FOrdreEdition;
  TRef<TAssociationStringCardinal> FGroupes;
  bool FApplication = false;
  bool FCurseurHint = false;
  QCursor FCurseurNormal;
  std::string FTexteHintTitre;
};

}  // namespace korvo
