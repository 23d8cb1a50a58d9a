// IServiceDocumentJointServeur: the content of an attached document fetched by a client (the changes are
// IServiceDocumentJoint's, src/planning/services/ServicesVoisinsRessource.h), and its accessors.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceDocumentJointServeur : public virtual IInterface {
  KORVO_INTERFACE(IServiceDocumentJointServeur, "{54F83237-FA3C-4E4B-9712-B3F12DD57F6C}")
 public:
  // The content of the document's file, checked against the size and checksum its external file records; True.
  virtual bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, std::vector<uint8_t>& AStream) = 0;

 protected:
  ~IServiceDocumentJointServeur() = default;
};
KORVO_INVOCABLE(IServiceDocumentJointServeur, (RecupererDocumentJointClient, ANumeroDocumentJoint, out AStream));

inline TRef<IServiceDocumentJointServeur> ServiceDocumentJointServeur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceDocumentJointServeur>();
}
inline TRef<IServiceDocumentJointServeur> ServiceDocumentJointServeur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceDocumentJointServeur>(ABase);
}

}  // namespace korvo
