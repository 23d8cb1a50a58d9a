#include "ServeurGraphique/Ecrans/FiltreActiviteUtilisateur.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"

namespace korvo {

namespace {

// The message numbers the watcher knows.
constexpr uint32_t kToucheEnfoncee = 0x100;
constexpr uint32_t kToucheRelachee = 0x101;
constexpr uint32_t kSourisDeplacee = 0x200;
constexpr uint32_t kGaucheEnfonce = 0x201;
constexpr uint32_t kGaucheRelache = 0x202;
constexpr uint32_t kGaucheDouble = 0x203;
constexpr uint32_t kDroitEnfonce = 0x204;
constexpr uint32_t kDroitRelache = 0x205;
constexpr uint32_t kDroitDouble = 0x206;
constexpr uint32_t kMilieuEnfonce = 0x207;
constexpr uint32_t kMilieuRelache = 0x208;
constexpr uint32_t kMilieuDouble = 0x209;

uint32_t MessageBouton(Qt::MouseButton ABouton, uint32_t AGauche, uint32_t ADroit, uint32_t AMilieu) {
  switch (ABouton) {
    case Qt::RightButton:
      return ADroit;
    case Qt::MiddleButton:
      return AMilieu;
    default:
      return AGauche;
  }
}

}  // namespace

TFiltreActiviteUtilisateur::TFiltreActiviteUtilisateur() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

TFiltreActiviteUtilisateur::~TFiltreActiviteUtilisateur() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

uint32_t TFiltreActiviteUtilisateur::MessageDe(const QEvent& AEvent) {
  switch (AEvent.type()) {
    case QEvent::KeyPress:
      return kToucheEnfoncee;
    case QEvent::KeyRelease:
      return kToucheRelachee;
    case QEvent::MouseMove:
      return kSourisDeplacee;
    case QEvent::MouseButtonPress:
      return MessageBouton(static_cast<const QMouseEvent&>(AEvent).button(), kGaucheEnfonce, kDroitEnfonce,
                           kMilieuEnfonce);
    case QEvent::MouseButtonRelease:
      return MessageBouton(static_cast<const QMouseEvent&>(AEvent).button(), kGaucheRelache, kDroitRelache,
                           kMilieuRelache);
    case QEvent::MouseButtonDblClick:
      return MessageBouton(static_cast<const QMouseEvent&>(AEvent).button(), kGaucheDouble, kDroitDouble,
                           kMilieuDouble);
    default:
      return 0;
  }
}

bool TFiltreActiviteUtilisateur::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // Each event is seen once, on its way to a widget (not again for the window that forwards it).
  if (AEvent && AObjet && AObjet->isWidgetType()) {
    if (const uint32_t message = MessageDe(*AEvent)) {
      int16_t x = 0, y = 0;
      if (AEvent->type() == QEvent::MouseMove || AEvent->type() == QEvent::MouseButtonPress ||
          AEvent->type() == QEvent::MouseButtonRelease || AEvent->type() == QEvent::MouseButtonDblClick) {
        const QPointF position = static_cast<const QMouseEvent*>(AEvent)->globalPosition();
        x = static_cast<int16_t>(position.x());
        y = static_cast<int16_t>(position.y());
      }
      TControleurActiviteUtilisateur::SignalerMessage(message, x, y,
                                                      QApplication::applicationState() == Qt::ApplicationActive);
    }
  }
  return QObject::eventFilter(AObjet, AEvent);
}

}  // namespace korvo
