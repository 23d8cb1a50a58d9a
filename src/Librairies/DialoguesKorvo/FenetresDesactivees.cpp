#include "Librairies/DialoguesKorvo/FenetresDesactivees.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <utility>

namespace korvo {

void TFenetresDesactivees::Desactiver(const QWidget* AFenetre) {
  if (!FFenetres.empty()) return;
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre != AFenetre && fenetre->isVisible() && fenetre->isEnabled()) {
      fenetre->setEnabled(false);
      FFenetres.emplace_back(fenetre);
    }
}

void TFenetresDesactivees::Reactiver() {
  for (const QPointer<QWidget>& fenetre : std::exchange(FFenetres, {}))
    if (fenetre) fenetre->setEnabled(true);
}

}  // namespace korvo
