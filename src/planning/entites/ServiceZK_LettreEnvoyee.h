// IServiceLettreEnvoyeeServeur: the download of a sent letter's document; and the accessors of the sent-letter
// service, whose interfaces (IServiceLettreEnvoyeeCP, IServiceLettreEnvoyee) the resource service's neighbours
// declare (ServicesVoisinsRessource.h).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceLettreEnvoyeeServeur : public virtual IInterface {
  KORVO_INTERFACE(IServiceLettreEnvoyeeServeur, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}")
 public:
  // The bytes of the letter's document, read from its external file (size and checksum checked).
  [[nodiscard]] virtual TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                               std::vector<uint8_t>& AStreamFichier) = 0;

 protected:
  ~IServiceLettreEnvoyeeServeur() = default;
};
KORVO_INVOCABLE(IServiceLettreEnvoyeeServeur, (RecupererStreamFichier, ANumeroLettreEnvoyee, out AStreamFichier));

inline TRef<IServiceLettreEnvoyee> ServiceLettreEnvoyee(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLettreEnvoyee>();
}
inline TRef<IServiceLettreEnvoyee> ServiceLettreEnvoyee(TBaseXi& ABase) {
  return ServiceDeBase<IServiceLettreEnvoyee>(ABase);
}
inline TRef<IServiceLettreEnvoyeeServeur> ServiceLettreEnvoyeeServeur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceLettreEnvoyeeServeur>(ABase);
}

}  // namespace korvo
