// The proxies of a base's invocable services keyed by service GUID (TListeProxiesServicesInvocables), through which
// a remote call named by service GUID and method number is run (InvoquerViaProxy).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "tables/I_ProxyServiceInvocable.h"

namespace korvo {

KORVO_RS(ListeProxiesServicesInvocables, ServiceNonRecense, "Service non recensé %s");

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

// Main thread only.
class TListeProxiesServicesInvocables : public TObjet {
  KORVO_CLASSE(TListeProxiesServicesInvocables, TObjet)
 public:
  // A new identifier from the GUID generator.
  TListeProxiesServicesInvocables();
  explicit TListeProxiesServicesInvocables(const TGUID& identifiantReseau) : FIdentifiantReseau(identifiantReseau) {}

  // Stored under its service GUID, replacing a previous one.
  void AjouterProxy(IProxyServiceInvocable* proxy);
  // Nil removes.
  void SetProxy(const TGUID& guid, IProxyServiceInvocable* proxy);
  bool ProxyRecense(const TGUID& guid) const;
  // Raises "Service non recensé {GUID}" when absent.
  TRef<IProxyServiceInvocable> GetProxy(const TGUID& guid) const;
  // The proxy's service (or the proxy itself when it has none) as I; nil when it does not implement I. An unknown
  // service raises.
  template <class I>
  TRef<I> GetService() const {
    TRef<IProxyServiceInvocable> proxy = GetProxy(I::IID);
    TRef<IInterface> objet = proxy->GetService();
    return objet ? Supports<I>(objet) : Supports<I>(proxy);
  }
  // The proxies whose client kinds share a bit with the mask, in registration order.
  TypeTableauProxies TableauProxies(int32_t masque) const;
  void Vider() { FProxies.clear(); }
  int32_t Nombre() const { return static_cast<int32_t>(FProxies.size()); }

  // Runs the method through the service's proxy, inside a context opened from the annex data when the list has an
  // annex-data manager (closed with the call's success, the exception then propagating).
  void InvoquerViaProxy(const TGUID& service, int32_t methode, TypeOctets& resultat, const TypeOctets& annexes,
                        const TypeOctets& arguments, IInterface* contexte);

  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* gestion) {
    FGestionDonneesAnnexes = TRef<IGestionDonneesAnnexes>(gestion);
  }
  TRef<IGestionDonneesAnnexes> GestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }

 private:
  std::vector<std::pair<TGUID, TRef<IProxyServiceInvocable>>> FProxies;
  TRef<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiantReseau;
};

}  // namespace korvo
