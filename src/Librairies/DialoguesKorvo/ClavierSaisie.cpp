#include "Librairies/DialoguesKorvo/ClavierSaisie.h"

#include <QtGui/QKeyEvent>

namespace korvo {

QKeyEvent* TabulationPressee(QEvent* AEvent) {
  if (AEvent->type() != QEvent::KeyPress) return nullptr;
  auto* touche = static_cast<QKeyEvent*>(AEvent);
  return touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab ? touche : nullptr;
}

bool TapeUnCaractere(const QKeyEvent& AEvent) {
  const QString texte = AEvent.text();
  return texte.size() == 1 && texte.front().isPrint() &&
         !(AEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace korvo
