#include "planning/schema/TableCP_Imports.h"

#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo {

TXiRapportDImport_Base::TXiRapportDImport_Base(TXiFichierExterne* AXiFichierExterne)
    : XiFichierExterne(AXiFichierExterne) {}

TXiRapportDImport::~TXiRapportDImport() = default;

void TXiRapportDImport_Base::ApresConstruction() {
  TXiClientServeur<TypeRapportDImport>::ApresConstruction();
  IndexLibelleDate = CreerIndex({"Libelle", "Date"}, false);
  IndexFichierExterne = CreerIndex({"NumeroFichierExterne"}, false);
}

void TXiRapportDImport_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRapportDImport>::DeclarerReferencements();
  DeclarerReference("NumeroFichierExterne", XiFichierExterne, true);
}

TXiSourceImportAuto_Base::TXiSourceImportAuto_Base() = default;

TXiSourceImportAuto::~TXiSourceImportAuto() = default;

void TXiSourceImportAuto_Base::ApresConstruction() {
  TXiClientServeur<TypeSourceImportAuto>::ApresConstruction();
  IndexTypeSansErreurDate = CreerIndex({"TypeDonnees", "SansErreur", "!DateDImport"}, true);
}

uint32_t TXiSourceImportAuto::ChercherDerniereImportReussie(const std::string& ATypeDonnees) {
  TypeSourceImportAuto cle;
  cle.TypeDonnees = ATypeDonnees;
  cle.SansErreur = true;
  return IndexTypeSansErreurDate->ChercherPremier(cle, 2);
}

}  // namespace korvo
