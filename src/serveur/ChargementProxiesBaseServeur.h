// TListeProxiesServicesApplicatifServeur: the proxy list of the data server's application services (those that do
// not depend on a planning base), holding from its construction its own proxy-management service, through which a
// client fetches the proxies it may call. The data server's start registers the application services in it and
// gives it to the broadcast interlocutor. Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

// The network identifier of the application services' list: fixed, so that a client calls them without asking.
inline constexpr TGUID kIdentifiantListeServicesApplicatifs = Guid("{6A0E3C57-B2D1-4F84-9E36-0C7B5A91D4F2}");

class TListeProxiesServicesApplicatifServeur : public TListeProxiesServicesInvocables {
  KORVO_CLASSE(TListeProxiesServicesApplicatifServeur, TListeProxiesServicesInvocables)
 public:
  TListeProxiesServicesApplicatifServeur();

  IServiceGestionProxies* GestionProxies() const { return FGestionProxies.get(); }

 private:
  TRef<IServiceGestionProxies> FGestionProxies;
};

}  // namespace korvo
