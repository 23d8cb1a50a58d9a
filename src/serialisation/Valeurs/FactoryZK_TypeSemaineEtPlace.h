// TFactoryTypeSemaineEtPlace: binds the base's time parameters, hour labels and time queries into the
// parameters of week-and-place positions, and hands out positions and spans bound to them.
#pragma once

#include <cstdint>
#include <memory>

#include "serialisation/Valeurs/I_ParametresTemps.h"
#include "serialisation/Valeurs/I_RequetesPlanning.h"
#include "serialisation/Valeurs/Type_SemaineEtPlace.h"

namespace korvo {

class TFactoryTypeSemaineEtPlace {
 public:
  // The three objects are not owned and must outlive the factory.
  TFactoryTypeSemaineEtPlace(const IParametresTemps* AParametresTemps,
                             const IParametresLibelleHeure* AParametreLibelleHeure,
                             const IRequetesParametresTemps* ARequetesParametresTemps);
  TFactoryTypeSemaineEtPlace(const TFactoryTypeSemaineEtPlace&) = delete;
  TFactoryTypeSemaineEtPlace& operator=(const TFactoryTypeSemaineEtPlace&) = delete;

  const TParametresSemaineEtPlace* ParametresSemaineEtPlace() const { return FParametresSemaineEtPlace.get(); }

  TypeSemaineEtPlace GetSemaineEtPlace() const;
  TypeSemaineEtPlace GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t APlace) const;
  TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADateTime) const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaineDu, int32_t APlaceDu,
                                                       TypeIntervalleDomaineHebdomadaire ASemaineAu,
                                                       int32_t APlaceAu) const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const;
  TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                      const TypeIntervalSemaineEtPlace& AInterval2) const;

 private:
  std::unique_ptr<TParametresSemaineEtPlace> FParametresSemaineEtPlace;
  [[maybe_unused]] const IParametresTemps* FParametresTemps;
  [[maybe_unused]] const IParametresLibelleHeure* FParametreLibelleHeure;
};

}  // namespace korvo
