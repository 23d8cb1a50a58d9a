// The product's import view of the automatic imports, through a contract that the catalogue of the planning tables
// fills and registers in the extension registry: a view of the importable tables that can select the table of an
// automatic-import type; the label and the import of the current table come with every import view.
// Threads: main thread only (the registry answers there).
#pragma once

#include <memory>
#include <string>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TViewImportBaseAutomatique : public TViewImportBase {
  KORVO_CLASSE(TViewImportBaseAutomatique, TViewImportBase)
 public:
  // Selects the table of the type and marks its import as automatic; false when the view has no such table.
  virtual bool SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique AType) = 0;
  // The current table's label, empty when none.
  std::string LibelleTableCourante() const { return FViewTable ? FViewTable->Libelle() : std::string(); }
  // The current table's import, null when none.
  TImport* ImportTableCourante() const { return dynamic_cast<TImport*>(Table()); }
  // The automatic-import kind of the current table: by default the kind whose key is its reference name,
  // tiaEnseignant when none is.
  virtual TypeImportAsciiAutomatique GetTypeImportAutoTableCourante() const {
    const std::string nomRef = GetNomRefTableCourante();
    for (size_t k = 0; k < NombreImportsAsciiAutomatiques; ++k)
      if (CleImportAsciiAutomatique(static_cast<TypeImportAsciiAutomatique>(k)) == nomRef)
        return static_cast<TypeImportAsciiAutomatique>(k);
    return tiaEnseignant;
  }
  // The options the current table allows, one bit per import option of the product; none by default.
  virtual uint32_t GetOptionsActivesTableCourante() const { return 0; }
};

class IFabriqueViewImportAutomatique : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueViewImportAutomatique, "{7E2B4C19-5A83-4F0D-9B61-C3D8E2A47F05}")
 public:
  // A new view in automatic mode, its tables declared.
  virtual std::unique_ptr<TViewImportBaseAutomatique> CreerViewImportAutomatique() = 0;
  // The simulation view of an automatic text import, before its saved options are read; the engine's by default.
  virtual std::unique_ptr<TViewImportSimulation> CreerViewImportSimulationAutomatique() {
    return std::make_unique<TViewImportSimulation>(TypeSourceImport::tsiTexteAvecSeparateur);
  }
  // The handler of the real run of AImport (the current table of AVue) through ASimulation, once its source is
  // made; none by default.
  virtual TypeHandlerImportExport HandlerImportAutomatique(TViewImportSimulation& ASimulation, TImport& AImport,
                                                           TViewImportBaseAutomatique& AVue) {
    (void)ASimulation;
    (void)AImport;
    (void)AVue;
    return {};
  }

 protected:
  ~IFabriqueViewImportAutomatique() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueViewImportAutomatique, IFabriqueViewImportAutomatique)

}  // namespace korvo
