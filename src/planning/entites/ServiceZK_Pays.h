// IServicePays: the countries of a planning base (methods 3 to 7), which addresses and nationalities name; and its
// accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServicePays : public virtual IInterface {
  KORVO_INTERFACE(IServicePays, "{15B164AB-976E-43F3-A412-CD2221F87899}")
 public:
  // No uniqueness test of the code (the table keeps names and nationalities unique).
  virtual void Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroPays, const std::string& ANomPays) = 0;
  virtual void ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalitePays) = 0;
  virtual void ModifierCode(uint32_t ANumeroPays, const std::string& ACodePays) = 0;
  // Refused for a country an article still names.
  virtual void Supprimer(uint32_t ANumeroPays) = 0;

 protected:
  ~IServicePays() = default;
};
KORVO_INVOCABLE(IServicePays, (Creer, ANom, ANationalite, ACode, out ANumeroCree), (ModifierNom, ANumeroPays, ANomPays),
                (ModifierNationalite, ANumeroPays, ANationalitePays), (ModifierCode, ANumeroPays, ACodePays),
                (Supprimer, ANumeroPays));

inline TRef<IServicePays> ServicePays(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePays>();
}
inline TRef<IServicePays> ServicePays(TBaseXi& ABase) { return ServiceDeBase<IServicePays>(ABase); }

}  // namespace korvo
