#include "planning/schema/TableCP_Imports.h"

#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo {

TXiRapportDImport::~TXiRapportDImport() = default;

TXiSourceImportAuto::~TXiSourceImportAuto() = default;

uint32_t TXiSourceImportAuto::ChercherDerniereImportReussie(const std::string& ATypeDonnees) {
  TypeSourceImportAuto cle;
  cle.TypeDonnees = ATypeDonnees;
  cle.SansErreur = true;
  return IndexTypeSansErreurDate->ChercherPremier(cle, 2);
}

}  // namespace korvo
