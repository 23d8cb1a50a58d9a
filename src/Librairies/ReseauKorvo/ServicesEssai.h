// A published test service and the serving side of the proxy bootstrap, to check service calls end to end (tests,
// tools/serveuressai): IServiceEssai (a sum, a length as an output value, a refusal raised as an EResultat with a
// child result), the proxy-management service of a list (TServiceGestionProxiesEssai), the published-base service
// (TServiceBasePublieeEssai), and TServeurServicesEssai, which serves the bootstrap list and a published list
// holding IServiceEssai for planning clients (kind 4). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/ReseauKorvo/ProxiesDistants.h"

namespace korvo {

class IServiceEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceEssai, "{9A4E27C1-6D0B-4F83-8E15-B2C7D9034A6E}")
 public:
  virtual int32_t Additionner(int32_t a, int32_t b) = 0;
  virtual void Mesurer(const std::string& texte, int32_t& longueur) = 0;
  // Raises an EResultat whose result has the message and one child result "détail".
  virtual void Refuser(const std::string& message) = 0;

 protected:
  ~IServiceEssai() = default;
};
KORVO_INVOCABLE(IServiceEssai, (Additionner, a, b), (Mesurer, texte, out longueur), (Refuser, message));

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai {
  KORVO_CLASSE(TServiceEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEssai)
 public:
  TServiceEssai() : TObjetInterfacable(true) {}
  int32_t Additionner(int32_t a, int32_t b) override;
  void Mesurer(const std::string& texte, int32_t& longueur) override;
  void Refuser(const std::string& message) override;
  int32_t Appels = 0;
};

// The serving side's services of the proxy bootstrap, under the names the tests know.
using TServiceGestionProxiesEssai = TServiceGestionProxies;
using TServiceBasePublieeEssai = TServiceBasePubliee;

// Serves, while it lives, the bootstrap list and a published list (a new identifier) holding IServiceEssai for
// planning clients and its proxy-management service; `Notifications` holds the proxies handed out as notifications.
class TServeurServicesEssai {
 public:
  TServeurServicesEssai();
  ~TServeurServicesEssai();
  TServeurServicesEssai(const TServeurServicesEssai&) = delete;
  TServeurServicesEssai& operator=(const TServeurServicesEssai&) = delete;

  TRef<TServiceEssai> Service;
  TListeProxiesServicesInvocables Amorce{kIdentifiantListeAmorce};
  TListeProxiesServicesInvocables Publiee;
  TListeProxiesServicesInvocables Notifications;
};

}  // namespace korvo
