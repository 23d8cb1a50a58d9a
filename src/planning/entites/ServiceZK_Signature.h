// IServiceSignatureCP and IServiceSignature: the named logos letters and report templates carry (a label unique in
// the table and the picture's bytes), and their accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// Each operation makes one write in the caller's transaction.
class IServiceSignatureCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceSignatureCP, guids::IServiceSignatureCP)
 public:
  // A label already used is refused by the table.
  virtual void Creer(const std::string& ALibelle, const std::vector<uint8_t>& ALogo, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroSignature, const std::string& ALibelle) = 0;
  virtual void ModifierLogo(uint32_t ANumeroSignature, const std::vector<uint8_t>& ALogo) = 0;
  // A signature another article names is refused by the table.
  virtual void _Supprimer(uint32_t ANumeroSignature) = 0;

 protected:
  ~IServiceSignatureCP() = default;
};
#define KORVO_METHODES_SERVICE_SIGNATURE_CP                                                 \
  (Creer, ALibelle, ALogo, out ANumeroCree), (ModifierLibelle, ANumeroSignature, ALibelle), \
      (ModifierLogo, ANumeroSignature, ALogo), (_Supprimer, ANumeroSignature)
KORVO_INVOCABLE(IServiceSignatureCP, KORVO_METHODES_SERVICE_SIGNATURE_CP);

class IServiceSignature : public virtual IServiceSignatureCP {
  KORVO_INTERFACE(IServiceSignature, guids::IServiceSignature)
 public:
  // The same deletion, on the signature table of the planning base.
  virtual void Supprimer(uint32_t ANumeroSignature) = 0;

 protected:
  ~IServiceSignature() = default;
};
KORVO_INVOCABLE(IServiceSignature, KORVO_METHODES_SERVICE_SIGNATURE_CP, (Supprimer, ANumeroSignature));

inline TRef<IServiceSignature> ServiceSignature(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceSignature>();
}
inline TRef<IServiceSignature> ServiceSignature(TBaseXi& ABase) { return ServiceDeBase<IServiceSignature>(ABase); }

}  // namespace korvo
