#include "Librairies/ComposantsTransitoires/AttenteModale.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace korvo {

bool AttendreFermeture(QWidget* AFenetre, const int32_t& AResultat) {
  QPointer<QWidget> garde(AFenetre);
  QEventLoop boucle;
  // A close run by a nested loop may leave this one waiting with nothing to wake it: it looks again every 50 ms.
  QTimer battement;
  battement.start(50);
  while (garde && AResultat == 0 && garde->isVisible() && !QCoreApplication::closingDown())
    boucle.processEvents(QEventLoop::WaitForMoreEvents);
  return !garde.isNull();
}

}  // namespace korvo
