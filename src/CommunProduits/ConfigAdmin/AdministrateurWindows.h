// EstAdministrateurWindows: whether the process runs with the administrator's rights (effective uid 0; a member of
// sudo that is not elevated is none, as a filtered token is none), and the check that the operations writing system
// configuration make first.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(AdministrateurWindows, DroitsRequis, "Cette opération nécessite les droits d'administrateur (root).");

bool EstAdministrateurWindows();

// True when the process is administrator; otherwise shows "Cette opération nécessite les droits d'administrateur
// (root)." through the simple-message call (a journal line without display) and answers false. Main thread.
bool ExigerAdministrateurWindows();

}  // namespace korvo
