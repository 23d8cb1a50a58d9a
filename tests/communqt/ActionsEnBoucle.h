// Pendant: actions run in turn from the event loop a modal entry or dialog runs, each on the focused widget; the
// series stops when it is done or when nothing has the focus. Main thread only.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

namespace korvo::essai {

inline void Pendant(std::vector<std::function<void(QWidget&)>> AActions) {
  auto* liste = new std::vector<std::function<void(QWidget&)>>(std::move(AActions));
  auto* minuterie = new QTimer;
  minuterie->setInterval(0);
  QObject::connect(minuterie, &QTimer::timeout, [liste, minuterie] {
    QWidget* champ = QApplication::focusWidget();
    if (liste->empty() || champ == nullptr) {
      minuterie->stop();
      minuterie->deleteLater();
      delete liste;
      return;
    }
    auto action = liste->front();
    liste->erase(liste->begin());
    action(*champ);
  });
  minuterie->start();
}

}  // namespace korvo::essai
