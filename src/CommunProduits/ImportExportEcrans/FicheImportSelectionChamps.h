// TFicheImportSelectionChamps: the choice of the columns of a column-choosing import source (an SQL query's result,
// an LDAP directory's classes): one row per column on offer, LDAP columns under a heading row per group, each with its
// check (a heading ticks or unticks its group), a check-all title, the columns no field is fed from shaded; "Valider"
// makes the ticked columns, in row order, the source's chosen ones. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TCorrespondanceImport;
class TKvSkinListe;
class TKvbsSkinButton;
class TSourceImportAvecSelection;

KORVO_RS(FicheImportSelectionChamps, Titre, "Sélection des champs à importer");
KORVO_RS(FicheImportSelectionChamps, Annuler, "Annuler");
KORVO_RS(FicheImportSelectionChamps, Valider, "Valider");
KORVO_RS(FicheImportSelectionChamps, ChampsAImporter, "Champs à importer");

// A row of the dialog: a column (of group Groupe) or a group's heading.
struct TypeChampAffiche {
  bool Selectionne = false;
  bool EstImporte = false;
  bool EstGroupe = false;
  std::string Nom;
  std::string Groupe;
};

class TFicheImportSelectionChamps : public TKvSkinFormArrondie {
 public:
  explicit TFicheImportSelectionChamps(QWidget* AOwner = nullptr);

  // The rows from the source's offer (not owned); a column is mapped when no correspondence is given or when the
  // correspondence feeds a field from it.
  void InitialiserColonnes(TypeSourceImport AGenre, TSourceImportAvecSelection* ASource,
                           const TCorrespondanceImport* ACorrespondance);
  // At the rectangle's top left, moved up or left to stay inside its monitor.
  void Placer(const QRect& ARectangle);

  const std::vector<TypeChampAffiche>& Lignes() const { return FLignes; }
  bool TousCoches() const { return FTousCoches; }
  bool AucunCoche() const { return FAucunCoche; }
  // A press on a row's check: a heading passes its new state to its group.
  void BasculerLigne(int32_t ALigne);
  // The check column's title: none when all were ticked, else all.
  void BasculerTous();
  int32_t LigneSelectionnee() const { return FSelection; }
  void SelectionnerLigne(int32_t ALigne);
  // The ticked columns become the source's chosen ones (SQL and LDAP sources); the modal result becomes 1.
  void Valider();
  int ResultatModal() const { return FResultat; }

  // The mark the list shows in a row's check cell (☑ or ☐) and in the check column's title (☑ all, ☐ none,
  // ▣ some).
  std::string MarqueLigne(int32_t ALigne) const;
  std::string MarqueTitre() const;
  // The skinned list: one title row, then a row per column or heading.
  TKvSkinListe* Liste() const { return FListe; }
  TKvbsSkinButton* BoutonValider() const { return FBtnValider; }
  TKvbsSkinButton* BoutonAnnuler() const { return FBtnAnnuler; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Recalculer();
  // The background of a row not selected.
  TColor CouleurLigne(size_t ALigne);
  void Remplir();
  void Disposer();

  TypeSourceImport FGenre = TypeSourceImport::tsiSQL;
  TSourceImportAvecSelection* FSource = nullptr;
  std::vector<TypeChampAffiche> FLignes;
  bool FTousCoches = true;
  bool FAucunCoche = true;
  int32_t FSelection = -1;
  int FResultat = 0;
  TKvSkinListe* FListe;
  TKvbsSkinButton* FBtnAnnuler;
  TKvbsSkinButton* FBtnValider;
};

}  // namespace korvo
