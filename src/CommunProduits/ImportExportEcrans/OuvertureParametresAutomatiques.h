// The openers of the automatic text export and import settings: each wizard, in its automatic mode, registers the
// call that shows it modally; the main window's commands call OuvrirParametresExportAutomatique or
// OuvrirParametresImportAutomatique, then re-arm the timers of every kind of that direction. Main thread only.
#pragma once

#include <functional>

namespace korvo {

using TOuvertureParametresAuto = std::function<void()>;

// An empty function removes the opener.
void SetOuvertureParametresExportAutomatique(TOuvertureParametresAuto AOuverture);
void SetOuvertureParametresImportAutomatique(TOuvertureParametresAuto AOuverture);
// Runs the registered opener; false when none is registered.
bool OuvrirParametresExportAutomatique();
bool OuvrirParametresImportAutomatique();

}  // namespace korvo
