// The windows of the online services: made through the skin manager when one is registered (skin data 1), and
// shown application-modal at the centre of their screen until hidden or destroyed, the main loop running meanwhile.
// Main thread only.
#pragma once

#include <QtWidgets/QWidget>

#include <memory>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"

namespace korvo {

// The window of the class (no owner), skinned when a skin manager is registered; nil without a QApplication.
QWidget* CreerFicheSkinnee(const TClasseWidget& AClasse);
// A window of class TFiche answered as its interface TInterface; nil without a QApplication.
template <class TFiche, class TInterface>
std::unique_ptr<TInterface> CreerFicheSkinneeDe() {
  QWidget* widget = CreerFicheSkinnee([](QWidget* AProprietaire) -> QWidget* { return new TFiche(AProprietaire); });
  auto* fiche = dynamic_cast<TFiche*>(widget);
  if (fiche == nullptr) {
    delete widget;
    return nullptr;
  }
  return std::unique_ptr<TInterface>(fiche);
}
void AfficherFicheModale(QWidget& AFiche);

}  // namespace korvo
