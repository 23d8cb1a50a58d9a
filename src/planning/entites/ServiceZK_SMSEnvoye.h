// The accessors of the sent-SMS service, whose interfaces (IServiceSMSEnvoyeCP, IServiceSMSEnvoye) the resource
// service's neighbours declare (ServicesVoisinsRessource.h).
#pragma once

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

inline TRef<IServiceSMSEnvoye> ServiceSMSEnvoye(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceSMSEnvoye>();
}
inline TRef<IServiceSMSEnvoye> ServiceSMSEnvoye(TBaseXi& ABase) { return ServiceDeBase<IServiceSMSEnvoye>(ABase); }

}  // namespace korvo
