// TFiltreActiviteUtilisateur: the application-wide Qt event filter that feeds the inactivity watcher: key presses and
// releases, mouse button presses, releases and double clicks, and mouse moves reach
// TControleurActiviteUtilisateur::SignalerMessage as the message numbers they stand for (the watcher keeps a move
// only when the position changed and the application is active). It never consumes an event. Main thread only.
#pragma once

#include <QtCore/QObject>
#include <cstdint>

namespace korvo {

class TFiltreActiviteUtilisateur : public QObject {
 public:
  // Installed on the running QApplication; removed when destroyed.
  TFiltreActiviteUtilisateur();
  ~TFiltreActiviteUtilisateur() override;

  // The message number of an event (0: not an activity).
  static uint32_t MessageDe(const QEvent& AEvent);

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};

}  // namespace korvo
