// The exclusive-mode changes of the application (a client takes or leaves the base alone; the data server fires
// them), which the per-base caches of the placement engine listen to.
#pragma once

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"

namespace korvo {

using TNotifChangementModeExclusif = void(bool AModeExclusif);
// The invoker of exclusive-mode changes in the application's event-invoker manager.
TRef<IInvocateurMultiple<TNotifChangementModeExclusif>> GetNotifChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestEvenementsAppli);

}  // namespace korvo
