// TServiceDemiPension: the lunch-break settings service over the base's lunch-break block; every operation entered
// from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServiceZK_DemiPension.h"

namespace korvo {

class TServiceDemiPension : public TServiceEntite, public virtual IServiceDemiPension {
  KORVO_CLASSE(TServiceDemiPension, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceDemiPension)
 public:
  using TServiceEntite::TServiceEntite;

  void ModifierActivation(bool AActivation) override;
  void ModifierDebut(uint32_t ADebut) override;
  void ModifierFin(uint32_t AFin) override;
  void ModifierDureeService(uint32_t ADureeService) override;
  void ModifierGenresRessources(TypeGenresRessourcesEx AGenresRessourcesDemiPension) override;
  void ModifierRegroupementAutourDP(bool ARegroupement) override;
  void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) override;
  void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) override;
  void ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) override;
  void ModifierPauseActive(TypePause APause, bool AActive) override;
  void ModifierPausePlace(TypePause APause, int32_t APlace) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
