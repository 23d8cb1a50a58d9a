// The clock of the backup subsystem: Maintenant() unless a test has put another in its place. Set it before
// the tasks run (main thread); read on the main thread.
#pragma once

#include <functional>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

using THorlogeArchivages = std::function<TDateTime()>;

TDateTime MaintenantArchivages();
// An empty function restores the system clock.
void SetHorlogeArchivages(THorlogeArchivages horloge);

}  // namespace korvo
