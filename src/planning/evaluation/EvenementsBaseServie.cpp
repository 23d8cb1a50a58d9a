#include "planning/evaluation/EvenementsBaseServie.h"

namespace korvo {

TRef<IInvocateurMultiple<TNotifChangementModeExclusif>> GetNotifChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestEvenementsAppli) {
  return AGestEvenementsAppli.GetInvocateur<TNotifChangementModeExclusif>();
}

}  // namespace korvo
