// What several screens do on a planning (a data server of the user base): its desktop entry, made by the running
// application; its registration as a system service, after the checks of ReglesSupServeurs, the data server's own
// credential copied into the service's connection block and the configuration role's creation; a new publication
// with a free default name; and the hit test of a planning row's fold mark. Messages go to the registered message
// stack. Main thread only.
#pragma once

#include <cstdint>

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

class TVeskStringList;

// Nothing when the planning is not in the user base; else the running application's answer told.
void CreerRaccourciServeur(uint32_t AServeurDonnees);
// Nothing when the planning is not in the user base; a refusal told under its title; else the connection block
// filled from the state machine's first pair (the data server's own login and password, never the identification
// typed in the window) and the creation handed to the configuration role, not silent. True when handed over.
bool EnregistrerServiceWindowsServeur(uint32_t AServeurDonnees);
// The new publication's number; 0 (after the message) when the creation failed.
uint32_t CreerPublicationServeurSecondaire(uint32_t AServeurDonnees, TypeGenreServeurSecondaire AGenre);
// Whether the cursor is over the fold mark of the cell (its first ANiveau * 15 pixels).
bool PointDansMarqueDeploiement(const TVeskStringList* AGrille, int32_t ACol, int32_t ARow, int32_t ANiveau);

}  // namespace korvo
