// IServiceActiviteEntreprise: the business activities of companies (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceActiviteEntreprise : public virtual IInterface {
  KORVO_INTERFACE(IServiceActiviteEntreprise, "{95603289-C993-44F7-ABFC-9D696B61BADB}")
 public:
  virtual void Ajouter(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroActiviteEntreprise, const std::string& ANom) = 0;
  // Refused for an activity a company names.
  virtual void Supprimer(uint32_t ANumeroActiviteEntreprise) = 0;

 protected:
  ~IServiceActiviteEntreprise() = default;
};
KORVO_INVOCABLE(IServiceActiviteEntreprise, (Ajouter, ANom, out ANumeroCree),
                (Modifier, ANumeroActiviteEntreprise, ANom), (Supprimer, ANumeroActiviteEntreprise));

inline TRef<IServiceActiviteEntreprise> ServiceActiviteEntreprise(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceActiviteEntreprise>();
}
inline TRef<IServiceActiviteEntreprise> ServiceActiviteEntreprise(TBaseXi& ABase) {
  return ServiceDeBase<IServiceActiviteEntreprise>(ABase);
}

}  // namespace korvo
