#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"

#include <utility>

#include "CommunProduits/CommunProduitsEcrans/FicheModale.h"

namespace korvo {

namespace {

TAffichageModal& Affichage() {
  static TAffichageModal affichage;
  return affichage;
}

}  // namespace

void SetAffichageModalEcransImportExport(TAffichageModal AAffichage) { Affichage() = std::move(AAffichage); }

void AfficherModalementEcranImportExport(QWidget& AFiche) {
  if (Affichage())
    Affichage()(AFiche);
  else
    AfficherFicheModale(AFiche);
}

}  // namespace korvo
