// IServiceModificationTraduction: the base's overrides of the product's texts and the switch that applies them, and
// its accessors. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// After each change the subscribers of the base's multicast are told once (INotifieurModificationTraduction).
class IServiceModificationTraduction : public virtual IInterface {
  KORVO_INTERFACE(IServiceModificationTraduction, "{4BF6ADD6-EA27-4D98-9172-424D0EB5368F}")
 public:
  virtual void ModifierAvecRemplacement(bool AAvecRemplacement) = 0;
  // Paired by position: a replacement given creates or changes the override of its default text, an empty one
  // deletes it. Arrays of unequal lengths are refused (TResultatBaseContexteIncorrect); all or nothing.
  virtual void ModifierOuAjouterTraductions(const std::vector<std::string>& AValeursDefauts,
                                            const std::vector<std::string>& AValeursModifiees) = 0;

 protected:
  ~IServiceModificationTraduction() = default;
};
KORVO_INVOCABLE(IServiceModificationTraduction, (ModifierAvecRemplacement, AAvecRemplacement),
                (ModifierOuAjouterTraductions, AValeursDefauts, AValeursModifiees));

inline TRef<IServiceModificationTraduction> ServiceModificationTraduction(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceModificationTraduction>();
}
inline TRef<IServiceModificationTraduction> ServiceModificationTraduction(TBaseXi& ABase) {
  return ServiceDeBase<IServiceModificationTraduction>(ABase);
}

}  // namespace korvo
