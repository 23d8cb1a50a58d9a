// TServiceZK: the base of the planning services, working on the planning base and writing to its stored base;
// and the registration helpers every service's DefinirProxies uses. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ServiceBaseTransactionnel.h"

namespace korvo {

class TBaseXiZK;
class TNetBase;

// The method's special authorisations (exclusive mode), on the shared description of I.
template <class I>
void DeclarerAutorisationsSpeciales(std::string_view AMethode, int32_t AAutorisations) {
  if (TInfoMethodeServiceInvocable* m = InfoServiceInvocable<I>()->GetInfoMethodeDeNom(AMethode))
    m->FAutorisationsSpeciales = AAutorisations;
}

// The generic proxy of I for the service, with asynchronous calls off and the given client kinds, added to the
// service's proxy list.
template <class I>
TProxyServiceInvocableGenerique<I>* RecenserProxy(TServiceInvocable* AService, int32_t AMasqueClients) {
  auto* proxy = Creer<TProxyServiceInvocableGenerique<I>>(nullptr, false, AMasqueClients).release();
  AService->AjouterProxy(proxy);
  return proxy;
}
// The same, its guarded methods declared by the caller (TProxyServiceGarde::Garder).
template <class I>
TProxyServiceGarde<I>* RecenserProxyGarde(TServiceInvocable* AService, int32_t AMasqueClients,
                                          TRef<TGardeAppelsDistants> AGarde) {
  auto* proxy = Creer<TProxyServiceGarde<I>>(nullptr, AMasqueClients, std::move(AGarde)).release();
  AService->AjouterProxy(proxy);
  return proxy;
}
// The same, every method of I guarded (none without a guard).
template <class I>
TProxyServiceGarde<I>* RecenserProxyToutGarde(TServiceInvocable* AService, int32_t AMasqueClients,
                                              TRef<TGardeAppelsDistants> AGarde) {
  const bool garde = AGarde != nullptr;
  TProxyServiceGarde<I>* proxy = RecenserProxyGarde<I>(AService, AMasqueClients, std::move(AGarde));
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<I>();
  if (garde)
    for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) proxy->Garder(info->GetInfoMethodeDIndice(i)->FNom);
  return proxy;
}

class TServiceZK : public TServiceBaseTransactionnel {
  KORVO_CLASSE(TServiceZK, TServiceBaseTransactionnel)
 public:
  TServiceZK(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK);

  TBaseXiZK* BaseZK() const { return FBaseZK; }
  TNetBase* NetBase() const { return FNetBase; }

 private:
  TBaseXiZK* FBaseZK;
  TNetBase* FNetBase;
};

}  // namespace korvo
