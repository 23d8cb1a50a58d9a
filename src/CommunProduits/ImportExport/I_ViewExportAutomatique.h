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
};

class IFabriqueViewExportAutomatique : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueViewExportAutomatique, "{3C9A6E51-0B74-4D28-A1F3-6E58B2D90C47}")
 public:
  // A new view in automatic mode, its tables declared.
  virtual std::unique_ptr<TViewExportBaseAutomatique> CreerViewExportAutomatique() = 0;
  // A new target view with its defaults.
  virtual std::unique_ptr<TViewExportCible> CreerViewExportCible() = 0;

 protected:
  ~IFabriqueViewExportAutomatique() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueViewExportAutomatique, IFabriqueViewExportAutomatique)

}  // namespace korvo
