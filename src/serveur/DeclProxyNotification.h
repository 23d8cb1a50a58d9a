// The declarations of a served base's notification proxies: TDeclProxyNotification (one interface's generic proxy,
// whose calls go to the declaration's invoker, joined to the base's multicast as a listener, so that raising the
// notification on the base calls it), its planning-base forms and the two notifications of a planning base;
// DeclarerProxiesNotifications wires them once the base is created for serving (again: the base's proxy list is
// emptied first). A declaration is used once: Declarer runs it and lets it go. Main thread only.
#pragma once

#include <cstdint>

#include "serveur/NetInvocateurNotifications.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

class TBaseXi;
class TBaseXiZK;
class TNetBaseTrans;

// The client kinds a notification proxy serves.
inline constexpr int32_t kClientsProxiesNotifications = 4;

class TDeclProxyNotification : public TObjet {
  KORVO_CLASSE(TDeclProxyNotification, TObjet)
 public:
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS& gestInvocateursCS,
                         TNetInvocateurNotifications* invocateur)
      : FGestInvocateursCS(gestInvocateursCS), FInvocateurService(invocateur) {}

  template <class T, class... Args>
  static void Declarer(Args&&... args) {
    T declaration(std::forward<Args>(args)...);
    declaration.DefinirProxies();
  }
  virtual void DefinirProxies() = 0;

 protected:
  // The generic proxy of I on the declaration's invoker, listening to the base's multicast of I.
  template <class I>
  void DefinirProxy() {
    TRef<IProxyServiceInvocable> proxy(
        CreerRef<TProxyServiceInvocableGenerique<I>>(nullptr, true, kClientsProxiesNotifications));
    Lier(proxy.get());
    FGestInvocateursCS.AjouterProxy(proxy.get(), TGestionnaireInvocateursMultiplesCS::asProxyEstEcouteur);
  }
  void Lier(IProxyServiceInvocable* proxy) { FInvocateurService->Lier(proxy); }

  TGestionnaireInvocateursMultiplesCS& FGestInvocateursCS;
  TRef<TNetInvocateurNotifications> FInvocateurService;
};

class TDeclProxyNotifBaseXi : public TDeclProxyNotification {
  KORVO_CLASSE(TDeclProxyNotifBaseXi, TDeclProxyNotification)
 public:
  TDeclProxyNotifBaseXi(TBaseXi& baseXi, TNetInvocateurNotifications* invocateur);

 protected:
  TBaseXi& FBaseXi;
};

class TDeclProxyNotifBaseXiZK : public TDeclProxyNotifBaseXi {
  KORVO_CLASSE(TDeclProxyNotifBaseXiZK, TDeclProxyNotifBaseXi)
 public:
  TDeclProxyNotifBaseXiZK(TBaseXiZK& baseXiZK, TNetInvocateurNotifications* invocateur);

 protected:
  TBaseXiZK& FBaseXiZK;
};

class TImplNotifCacheOccupationRessources : public TDeclProxyNotifBaseXiZK {
  KORVO_CLASSE(TImplNotifCacheOccupationRessources, TDeclProxyNotifBaseXiZK)
 public:
  using TDeclProxyNotifBaseXiZK::TDeclProxyNotifBaseXiZK;
  void DefinirProxies() override;
};

class TImplModificationTraduction : public TDeclProxyNotifBaseXiZK {
  KORVO_CLASSE(TImplModificationTraduction, TDeclProxyNotifBaseXiZK)
 public:
  using TDeclProxyNotifBaseXiZK::TDeclProxyNotifBaseXiZK;
  void DefinirProxies() override;
};

// Empties the base's proxy list, then declares the two notification proxies on an invoker of kind 4 over `netBase`.
void DeclarerProxiesNotifications(TBaseXiZK& baseXiZK, TNetBaseTrans* netBase);

}  // namespace korvo
