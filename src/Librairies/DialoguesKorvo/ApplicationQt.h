// The Qt application of the windowed roles on the one main loop: CreerApplicationQt installs our event dispatcher
// over the platform loop (TBoucleEvenements::Principale()) before it creates the QApplication, so Qt's timers and
// socket notifiers are timers and waits of that loop, a wake-up of Qt is a message of it, and nested runs of
// either side (QDialog::exec, TAttenteSynchrone) serve both. No exception crosses Qt's event dispatch: the
// application and the dispatcher catch, journal and go on. A termination of the main loop (DemanderTerminaison, a
// signal) ends every running Qt loop: the application is ending, so Qt's loops then return at once until
// QApplication::exec runs again. The main loop must not be reset (Reinitialiser) while the application lives.
// Main thread only.
#pragma once

#include <exception>
#include <memory>

class QApplication;

namespace korvo {

// Once per process, on the main thread; `argc` must outlive the application (Qt keeps a reference). Registers the
// pictures and loads the cursor table.
std::unique_ptr<QApplication> CreerApplicationQt(int& argc, char** argv);

// True when the running Qt application's main thread uses our dispatcher.
bool DispatcheurKorvoInstalle();

// The journal line of an exception caught in an event handler (EAbort is ignored; nil: an unknown exception).
void JournaliserExceptionEvenement(const std::exception* AException);

}  // namespace korvo
