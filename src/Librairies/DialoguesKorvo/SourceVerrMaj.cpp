#include "Librairies/DialoguesKorvo/SourceVerrMaj.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

namespace korvo {

namespace {

ISourceVerrMaj* GSource = nullptr;

// The lock state of X's core keyboard (XKB), nullopt when it cannot be read. Defined at the end of the file, after
// the X headers, whose macros would clash with Qt's names.
std::optional<bool> VerrouillageXkb(Display* AAffichage);

// X's lock modifier bit in a key event's state.
constexpr quint32 kMasqueVerrouillage = 1u << 1;

}  // namespace

ISourceVerrMaj* SourceVerrMajInstallee() { return GSource; }

void InstallerSourceVerrMaj(ISourceVerrMaj* ASource) { GSource = ASource; }

TSourceVerrMajClavier::TSourceVerrMajClavier() {
  // Only on the xcb platform do key events carry X's state (the offscreen one may answer the interface too).
  auto* x11 = qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")
                  ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                  : nullptr;
  if (x11 && x11->display()) {
    FX11 = true;
    if (const std::optional<bool> verrouille = VerrouillageXkb(x11->display())) FEtat.Verrouille = *verrouille;
  }
  if (qGuiApp) qGuiApp->installEventFilter(this);
}

TSourceVerrMajClavier::~TSourceVerrMajClavier() {
  if (GSource == this) GSource = nullptr;
}

bool TSourceVerrMajClavier::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() != QEvent::KeyPress && AEvent->type() != QEvent::KeyRelease)
    return QObject::eventFilter(AObjet, AEvent);
  const auto* touche = static_cast<QKeyEvent*>(AEvent);
  // X's state is the one before the event: a Caps Lock press toggles it.
  const bool verrouilleX = (touche->nativeModifiers() & kMasqueVerrouillage) != 0;
  if (touche->key() == Qt::Key_CapsLock) {
    if (AEvent->type() == QEvent::KeyPress && !touche->isAutoRepeat()) {
      FEtat.Verrouille = FX11 ? !verrouilleX : !FEtat.Verrouille;
      FEtat.ToucheEnfoncee = true;
    } else if (AEvent->type() == QEvent::KeyRelease && !touche->isAutoRepeat()) {
      FEtat.ToucheEnfoncee = false;
    }
  } else if (FX11) {
    FEtat.Verrouille = verrouilleX;
  }
  return QObject::eventFilter(AObjet, AEvent);
}

}  // namespace korvo

#include <X11/XKBlib.h>

namespace korvo {
namespace {

std::optional<bool> VerrouillageXkb(Display* AAffichage) {
  XkbStateRec etat{};
  if (!AAffichage || XkbGetState(AAffichage, XkbUseCoreKbd, &etat) != Success) return std::nullopt;
  return (etat.locked_mods & LockMask) != 0;
}

}  // namespace
}  // namespace korvo
