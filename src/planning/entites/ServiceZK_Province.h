// IServiceProvince: the provinces that addresses name, and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceProvince : public virtual IInterface {
  KORVO_INTERFACE(IServiceProvince, guids::IServiceProvince)
 public:
  virtual void Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroProvince, const std::string& ANomProvince) = 0;
  // Refused for a province an address still names (TResultatBaseSuppressionElementImpossible).
  virtual void Supprimer(uint32_t ANumeroProvince) = 0;

 protected:
  ~IServiceProvince() = default;
};
KORVO_INVOCABLE(IServiceProvince, (Creer, ANom, out ANumeroCree), (Modifier, ANumeroProvince, ANomProvince),
                (Supprimer, ANumeroProvince));

inline TRef<IServiceProvince> ServiceProvince(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceProvince>();
}
inline TRef<IServiceProvince> ServiceProvince(TBaseXi& ABase) { return ServiceDeBase<IServiceProvince>(ABase); }

}  // namespace korvo
