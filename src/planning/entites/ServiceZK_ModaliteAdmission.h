// IServiceModaliteAdmission: the admission modes student records may name (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceModaliteAdmission : public virtual IInterface {
  KORVO_INTERFACE(IServiceModaliteAdmission, "{75F9AD60-E068-439A-9390-32176A29EC57}")
 public:
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroModaliteAdmission, const std::string& ALibelleModalite) = 0;
  // The students that name the mode are left without one. A mode the table keeps for another reason stays, and the
  // call answers normally.
  virtual void Supprimer(uint32_t ANumeroModaliteAdmission) = 0;

 protected:
  ~IServiceModaliteAdmission() = default;
};
KORVO_INVOCABLE(IServiceModaliteAdmission, (Creer, ALibelle, out ANumeroCree),
                (ModifierLibelle, ANumeroModaliteAdmission, ALibelleModalite), (Supprimer, ANumeroModaliteAdmission));

inline TRef<IServiceModaliteAdmission> ServiceModaliteAdmission(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceModaliteAdmission>();
}
inline TRef<IServiceModaliteAdmission> ServiceModaliteAdmission(TBaseXi& ABase) {
  return ServiceDeBase<IServiceModaliteAdmission>(ABase);
}

}  // namespace korvo
