// The message-box suites' helpers: acting on a box once it is on screen, from a timer of the loop.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <functional>

#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"

namespace korvo::essai {

// The most recent visible dialog box that the filter accepts; nil for none.
inline TKvCustomBoiteDeDialogue* BoiteVisible(const std::function<bool(TKvCustomBoiteDeDialogue&)>& AFiltre =
                                                  [](TKvCustomBoiteDeDialogue&) { return true; }) {
  TKvCustomBoiteDeDialogue* trouvee = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = dynamic_cast<TKvCustomBoiteDeDialogue*>(w); b != nullptr && b->isVisible() && AFiltre(*b))
      trouvee = b;
  return trouvee;
}

// Runs AAction once on the box the filter accepts, as soon as it is visible (polled every 10 ms).
inline void QuandBoiteVisible(
    std::function<void(TKvCustomBoiteDeDialogue&)> AAction,
    std::function<bool(TKvCustomBoiteDeDialogue&)> AFiltre = [](TKvCustomBoiteDeDialogue&) { return true; }) {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, timer, [timer, AAction, AFiltre] {
    if (TKvCustomBoiteDeDialogue* b = BoiteVisible(AFiltre)) {
      timer->stop();
      timer->deleteLater();
      AAction(*b);
    }
  });
  timer->start(10);
}

// Presses the box's button of that kind.
inline void Presser(TKvCustomBoiteDeDialogue& ABoite, TKvBDBouton AType) {
  if (TKvbsSkinButton* b = ABoite.Bouton(AType)) b->ExecuterClic();
}

}  // namespace korvo::essai
