// TFicheExportSelectionChamps: the choice and order of the exported fields of a table: one row per available field
// (its label with its category) with its check, a check-all title, up and down arrows; "Valider" brings the table
// view's fields into the rows' order and exports the checked ones in that order. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvSkinListe;
class TKvbsSkinButton;
class TViewImportExportTable;

KORVO_RS(FicheExportSelectionChamps, Titre, "Sélection des champs à exporter");
KORVO_RS(FicheExportSelectionChamps, Annuler, "Annuler");
KORVO_RS(FicheExportSelectionChamps, Valider, "Valider");
KORVO_RS(FicheExportSelectionChamps, ChampsAExporter, "Champs à exporter");

struct TypeInfoChamps {
  std::string NomRef;
  std::string Libelle;
};

class TFicheExportSelectionChamps : public TKvSkinFormArrondie {
 public:
  explicit TFicheExportSelectionChamps(QWidget* AOwner = nullptr);

  // The rows from the table view (not owned), the chosen names from its export order.
  void InitialiserChamps(TViewImportExportTable* AVueTable);

  const std::vector<TypeInfoChamps>& Lignes() const { return FLignes; }
  // In the order they were chosen.
  const std::vector<std::string>& Choisis() const { return FChoisis; }
  bool TousChoisis() const { return FTousChoisis; }
  bool EstChoisie(int32_t ALigne) const;
  // A press on a row's check; on the check column's title: none when all were chosen, else all.
  void BasculerLigne(int32_t ALigne);
  void BasculerTous();
  int32_t LigneSelectionnee() const { return FSelection; }
  void SelectionnerLigne(int32_t ALigne);
  bool MonteePossible() const { return FSelection > 0; }
  bool DescentePossible() const { return FSelection >= 0 && FSelection + 1 < static_cast<int32_t>(FLignes.size()); }
  void Monter();
  void Descendre();
  // Writes the choice into the table view; the modal result becomes 1.
  void Valider();
  int ResultatModal() const { return FResultat; }

  // The mark the list shows in a row's check cell (☑ or ☐) and in the check column's title (☑ all, ☐ none,
  // ▣ some).
  std::string MarqueLigne(int32_t ALigne) const;
  std::string MarqueTitre() const;
  // The skinned list: one title row, then a row per field.
  TKvSkinListe* Liste() const { return FListe; }
  TKvbsSkinButton* BoutonMonter() const { return FBtnMonter; }
  TKvbsSkinButton* BoutonDescendre() const { return FBtnDescendre; }
  TKvbsSkinButton* BoutonValider() const { return FBtnValider; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Remplir();
  void AjusterLibelles();
  void Echanger(int32_t ALigne, int32_t AAutre);

  TViewImportExportTable* FVueTable = nullptr;
  std::vector<TypeInfoChamps> FLignes;
  std::vector<std::string> FChoisis;
  bool FTousChoisis = false;
  int32_t FSelection = -1;
  int FLargeurLibelles = 190;
  int FResultat = 0;
  TKvSkinListe* FListe;
  TKvbsSkinButton* FBtnMonter;
  TKvbsSkinButton* FBtnDescendre;
  TKvbsSkinButton* FBtnAnnuler;
  TKvbsSkinButton* FBtnValider;
};

}  // namespace korvo
