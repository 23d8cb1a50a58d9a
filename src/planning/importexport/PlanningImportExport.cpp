#include "planning/importexport/PlanningImportExport.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "planning/importexport/SupImportExportBaseZK.h"
#include "planning/importexport/SupImportExportCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

void InitialiserPlanningImportExport() {
  UneSeuleFois([] {
    InitialiserSchemaPlanning();
    InitialiserRequetesPlanning();
  });
  EnregistrerTextePonderationCours();
  EnregistrerCatalogueImportExportZK();
}

}  // namespace korvo
