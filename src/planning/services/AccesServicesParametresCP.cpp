#include "planning/services/AccesServicesParametresCP.h"

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/AccesServicesZK.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {

const TListeProxiesServicesInvocables& ListeDe(TBaseXi& ABase) {
  // A base without list answers as a list without the service would: an exception, never a null dereference.
  const TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  if (!liste) throw Exception(ServicesCours_RS_SansListeProxies);
  return *liste;
}

}  // namespace

TRef<IServiceArchivage> GetServiceArchivage(TBaseXi& ABase) { return GetServiceArchivage(ListeDe(ABase)); }

TRef<IServiceArchivage> GetServiceArchivage(const TListeProxiesServicesInvocables& AListe) {
  return ServiceDeListe<IServiceArchivage>(AListe);
}

TRef<IServiceSauvegarde> GetServiceSauvegarde(TBaseXi& ABase) { return GetServiceSauvegarde(ListeDe(ABase)); }

TRef<IServiceSauvegarde> GetServiceSauvegarde(const TListeProxiesServicesInvocables& AListe) {
  return ServiceDeListe<IServiceSauvegarde>(AListe);
}

}  // namespace korvo
