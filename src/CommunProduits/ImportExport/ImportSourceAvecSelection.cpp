#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"

namespace korvo {

void TSourceImportAvecSelection::InitialiserCorrespondance(TCorrespondanceImport& ACorrespondance) {
  ACorrespondance.Vider();
  for (const std::string& champ : FChampSource) ACorrespondance.Associer(champ, nullptr);
}

void TSourceImportAvecSelection::ViderSelection() {
  FChampSource.clear();
  FTousChampsSource.clear();
}

void TSourceImportAvecSelection::AjouterChampOffert(std::string ATable, std::string AChamp) {
  FTousChampsSource.push_back({std::move(ATable), std::move(AChamp)});
}

}  // namespace korvo
