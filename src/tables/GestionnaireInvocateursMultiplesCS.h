// The client-server multicast (TGestionnaireInvocateursMultiplesCS): the invokers of the process joined to a list of
// service proxies, so that a notification interface called once reaches every listener, local or behind a proxy.
#pragma once

#include <cstdint>
#include <memory>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
  KORVO_CLASSE(TGestionnaireInvocateursMultiplesCS, TGestionnaireInvocateursMultiples)
 public:
  // How a proxy joins the multicast of its interface.
  enum TypeAssociation : int32_t {
    asServiceEstInvocateur = 0,  // the proxy's service becomes the multicast: a call through it reaches every listener
    asProxyEstEcouteur = 1       // the proxy's own implementation listens to the multicast
  };

  TGestionnaireInvocateursMultiplesCS();
  ~TGestionnaireInvocateursMultiplesCS() override;

  // Adds the proxy to the list, then associates it (proxies that cannot forward their interface are only listed).
  void AjouterProxy(IProxyServiceInvocable* proxy, TypeAssociation association);
  TypeTableauProxies TableauProxies(int32_t masque) const { return FListeProxies->TableauProxies(masque); }
  void InvoquerViaProxy(const TGUID& service, int32_t methode, TypeOctets& resultat, const TypeOctets& annexes,
                        const TypeOctets& arguments, IInterface* contexte) {
    FListeProxies->InvoquerViaProxy(service, methode, resultat, annexes, arguments, contexte);
  }
  // Dissociates every proxy, then empties the list. Must run before the invokers go.
  void ViderListeProxies();
  TListeProxiesServicesInvocables& ListeProxies() { return *FListeProxies; }

 private:
  TRef<IInterface> InvocateurDe(IProxyServiceInvocable* proxy, bool creer);

  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
};

}  // namespace korvo
