// IServiceAdministreUtilisateur (declared with the storage adapters' services, which call it): its accessors.
#pragma once

#include "planning/schema/I_ServicesCours.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

inline TRef<IServiceAdministreUtilisateur> ServiceAdministreUtilisateur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAdministreUtilisateur>();
}
inline TRef<IServiceAdministreUtilisateur> ServiceAdministreUtilisateur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceAdministreUtilisateur>(ABase);
}

}  // namespace korvo
