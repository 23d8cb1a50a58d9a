// IServiceFonctionDansEntreprise: the job functions a company's contact or an internship supervisor holds (a name
// table), and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceFonctionDansEntreprise : public virtual IInterface {
  KORVO_INTERFACE(IServiceFonctionDansEntreprise, "{2D28B893-1F44-4D9E-9A5F-F0B51AFE2C0E}")
 public:
  // The name is unique: a name taken is refused by the table.
  virtual void Ajouter(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroFonctionDansEntreprise, const std::string& ANom) = 0;
  // Refused (TResultatBaseArticleParDefaut) for a function a company or a supervisor names.
  virtual void Supprimer(uint32_t ANumeroFonctionDansEntreprise) = 0;

 protected:
  ~IServiceFonctionDansEntreprise() = default;
};
KORVO_INVOCABLE(IServiceFonctionDansEntreprise, (Ajouter, ANom, out ANumeroCree),
                (Modifier, ANumeroFonctionDansEntreprise, ANom), (Supprimer, ANumeroFonctionDansEntreprise));

inline TRef<IServiceFonctionDansEntreprise> ServiceFonctionDansEntreprise(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceFonctionDansEntreprise>();
}
inline TRef<IServiceFonctionDansEntreprise> ServiceFonctionDansEntreprise(TBaseXi& ABase) {
  return ServiceDeBase<IServiceFonctionDansEntreprise>(ABase);
}

}  // namespace korvo
