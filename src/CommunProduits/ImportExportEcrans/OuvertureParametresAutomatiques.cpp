#include "CommunProduits/ImportExportEcrans/OuvertureParametresAutomatiques.h"

#include <utility>

namespace korvo {

namespace {

TOuvertureParametresAuto& OuvertureExport() {
  static TOuvertureParametresAuto ouverture;
  return ouverture;
}

TOuvertureParametresAuto& OuvertureImport() {
  static TOuvertureParametresAuto ouverture;
  return ouverture;
}

bool Ouvrir(const TOuvertureParametresAuto& AOuverture) {
  if (!AOuverture) return false;
  AOuverture();
  return true;
}

}  // namespace

void SetOuvertureParametresExportAutomatique(TOuvertureParametresAuto AOuverture) {
  OuvertureExport() = std::move(AOuverture);
}

void SetOuvertureParametresImportAutomatique(TOuvertureParametresAuto AOuverture) {
  OuvertureImport() = std::move(AOuverture);
}

bool OuvrirParametresExportAutomatique() { return Ouvrir(OuvertureExport()); }

bool OuvrirParametresImportAutomatique() { return Ouvrir(OuvertureImport()); }

}  // namespace korvo
