// IServiceDemiPension: the lunch-break settings of a base (window, service, resource kinds, spacings, half-day
// place, pauses), and its accessors.
#pragma once

#include <cstdint>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"
#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {

class IServiceDemiPension : public virtual IInterface {
  KORVO_INTERFACE(IServiceDemiPension, "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}")
 public:
  virtual void ModifierActivation(bool AActivation) = 0;
  virtual void ModifierDebut(uint32_t ADebut) = 0;
  virtual void ModifierFin(uint32_t AFin) = 0;
  virtual void ModifierDureeService(uint32_t ADureeService) = 0;
  // Also switches the lunch break on for a non-empty set, off for the empty set.
  virtual void ModifierGenresRessources(TypeGenresRessourcesEx AGenresRessourcesDemiPension) = 0;
  virtual void ModifierRegroupementAutourDP(bool ARegroupement) = 0;
  virtual void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) = 0;
  virtual void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) = 0;
  virtual void ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) = 0;
  // Pauses 1 to 4.
  virtual void ModifierPauseActive(TypePause APause, bool AActive) = 0;
  // Ignored, without an error, when another active pause is at that place.
  virtual void ModifierPausePlace(TypePause APause, int32_t APlace) = 0;

 protected:
  ~IServiceDemiPension() = default;
};
KORVO_INVOCABLE(IServiceDemiPension, (ModifierActivation, AActivation), (ModifierDebut, ADebut), (ModifierFin, AFin),
                (ModifierDureeService, ADureeService), (ModifierGenresRessources, AGenresRessourcesDemiPension),
                (ModifierRegroupementAutourDP, ARegroupement), (ModifierEspacementMinimumClasse, AEspacementMinimum),
                (ModifierEspacementMinimumProfesseur, AEspacementMinimum),
                (ModifierPlaceDemiJournee, APlaceDemiJournee), (ModifierPauseActive, APause, AActive),
                (ModifierPausePlace, APause, APlace));

inline TRef<IServiceDemiPension> ServiceDemiPension(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDemiPension>();
}
inline TRef<IServiceDemiPension> ServiceDemiPension(TBaseXi& ABase) {
  return ServiceDeBase<IServiceDemiPension>(ABase);
}

}  // namespace korvo
