// TNetInvocateurNotifications: the invoker of a served base's notification proxies. A call becomes a notification
// command (interface, method, serialised arguments) of the base's "NOTIFICATIONS" data, recorded by the
// transactional base like a change, so that every client following the base receives it with the base's changes.
// Main thread only: notifications are raised by the services that change the base.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "serialisation/ServiceInvocable.h"
#include "tables/I_ProxyServiceInvocable.h"

namespace korvo {

class TNetBaseTrans;

class TNetInvocateurNotifications : public TObjetInterfacable, public virtual IInvocateurService {
  KORVO_CLASSE(TNetInvocateurNotifications, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  // The base outlives the proxies that hold this invoker.
  TNetInvocateurNotifications(TNetBaseTrans* netBase, int32_t genre);

  // The proxy's calls come here from then on; its description serialises them.
  void Lier(IProxyServiceInvocable* proxy);
  void InvoquerService(const TGUID& service, int32_t indice, TypeCadreAppel valeurs, bool asynchrone) override;
  int32_t GetGenre() const { return FGenre; }

 private:
  TNetBaseTrans* FNetBase;
  int32_t FGenre;
  std::unordered_map<TGUID, TRef<IInfoServiceInvocable>> FDescriptions;
};

}  // namespace korvo
