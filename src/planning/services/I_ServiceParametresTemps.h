// IServiceParametresTemps: the remote operations on the time parameters of a planning base (its first date, the
// locked weeks, automatic closing), among them the move of the school year by whole weeks or to a new year.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class IServiceParametresTemps : public virtual IInterface {
  KORVO_INTERFACE(IServiceParametresTemps, "{6F1E2B84-9C3D-4A57-B0E8-2D7C41A95F36}")
 public:
  // The new first date; a shift d moves every week-based datum d weeks earlier (d = 0: a new year, the dated data
  // purged; ADepositionnerCours unplaces and ASupprimerCoursEtService deletes the courses and grading services).
  virtual void ModifierPremiereDate(TDateTime APremiereDate, int32_t ANombreSemainesDecalage, bool ADepositionnerCours,
                                    bool ASupprimerCoursEtService) = 0;
  virtual void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) = 0;
  virtual void ModifierClotureAutomatique(bool AClotureAutomatique) = 0;
  // The weeks before today's locked.
  virtual void CloturerLesSemainesEcoulees() = 0;

 protected:
  ~IServiceParametresTemps() = default;
};
KORVO_INVOCABLE(IServiceParametresTemps,
                (ModifierPremiereDate, APremiereDate, ANombreSemainesDecalage, ADepositionnerCours,
                 ASupprimerCoursEtService),
                (ModifierDomaineVerrouillage, ADomaine), (ModifierClotureAutomatique, AClotureAutomatique),
                (CloturerLesSemainesEcoulees));

}  // namespace korvo
