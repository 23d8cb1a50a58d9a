// The product's export views of the automatic exports, through a contract that the catalogue of the planning tables
// fills and registers in the extension registry: a view of the exportable tables that can select the table of an
// automatic-export type, and the target view that creates the product's export targets.
// Threads: main thread only (the registry answers there).
#pragma once

#include <memory>
#include <string>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TViewExportBaseAutomatique : public TViewExportBase {
  KORVO_CLASSE(TViewExportBaseAutomatique, TViewExportBase)
 public:
  // Selects the table of the type for an automatic export; false when the view has no such table.
  virtual bool SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique AType) = 0;
  // The current table's label, empty when none.
  std::string LibelleTableCourante() const { return FViewTable ? FViewTable->Libelle() : std::string(); }
  // The current table's export, null when none.
  TExport* ExportTableCourante() const { return dynamic_cast<TExport*>(Table()); }
  // The automatic-export kind whose key is the current table's reference name, teaCours when none is.
  TypeExportAsciiAutomatique GetTypeExportAutoTableCourante() const {
    const std::string nomRef = GetNomRefTableCourante();
    for (size_t k = 0; k < NombreExportsAsciiAutomatiques; ++k)
      if (CleExportAsciiAutomatique(static_cast<TypeExportAsciiAutomatique>(k)) == nomRef)
        return static_cast<TypeExportAsciiAutomatique>(k);
    return teaCours;
  }
  // The options the current table allows, one bit per export option of the product; none by default.
  virtual uint32_t GetOptionsActivesTableCourante() const { return 0; }
  // The product's variant of the courses table with its fixed column set (InitialiserCapValley) and its two extra
  // columns (RelireCapValley); nothing by default.
  virtual void InitialiserCapValley(bool /*AActif*/) {}
  virtual void RelireCapValley(bool /*AActif*/) {}
};

class IFabriqueViewExportAutomatique : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueViewExportAutomatique, "{3C9A6E51-0B74-4D28-A1F3-6E58B2D90C47}")
 public:
  // A new view in automatic mode, its tables declared.
  virtual std::unique_ptr<TViewExportBaseAutomatique> CreerViewExportAutomatique() = 0;
  // A new target view with its defaults.
  virtual std::unique_ptr<TViewExportCible> CreerViewExportCible() = 0;
  // Once the saved format is read into both: the product's variant of the table that the target's options ask
  // for, before the target is made; nothing by default.
  virtual void PreparerExportAutomatique(TViewExportBaseAutomatique& AVue, TViewExportCible& ACible) {
    (void)AVue;
    (void)ACible;
  }

 protected:
  ~IFabriqueViewExportAutomatique() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueViewExportAutomatique, IFabriqueViewExportAutomatique)

}  // namespace korvo
