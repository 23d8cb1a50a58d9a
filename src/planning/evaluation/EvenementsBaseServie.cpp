#include "planning/evaluation/EvenementsBaseServie.h"

namespace korvo {

TRef<IInvocateurMultiple<TNotifChangementModeExclusif>> GetEvenementChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestEvenementsAppli) {
  return AGestEvenementsAppli.GetInvocateur<TNotifChangementModeExclusif>();
}

}  // namespace korvo
