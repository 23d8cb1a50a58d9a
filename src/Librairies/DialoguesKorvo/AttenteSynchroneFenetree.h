// The windowed side of the synchronous waits: while the client/server layer waits for an answer, every visible
// window but the first visible, enabled one answering IRequeteFenetreDesactivable with true is disabled; after 1,500
// ms of waiting (TickProgression) a wait window with the infinite gauge is shown; when the wait ends the wait window
// goes and exactly the windows disabled are enabled again. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(AttenteSynchroneFenetree, AttenteReponse, "Attente de la réponse du serveur...");

inline constexpr uint32_t kDelaiFenetreAttenteSynchrone = 1500;

// Installs the hook of TAttenteSynchrone (a windowed role's start).
void InstallerAttenteSynchroneFenetree();
void DesinstallerAttenteSynchroneFenetree();

}  // namespace korvo
