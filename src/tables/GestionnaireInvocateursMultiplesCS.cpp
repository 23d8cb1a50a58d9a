#include "tables/GestionnaireInvocateursMultiplesCS.h"

#include "tables/ProxyServiceInvocable.h"

namespace korvo {

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() { ViderListeProxies(); }

TRef<IInterface> TGestionnaireInvocateursMultiplesCS::InvocateurDe(IProxyServiceInvocable* proxy, bool creer) {
  const TGUID guid = proxy->GetGuidService();
  TRef<IInterface> invocateur = GetInvocateurParGuid(guid);
  if (invocateur || !creer) return invocateur;
  TRef<IAssociationMulticast> association = Supports<IAssociationMulticast>(static_cast<IInterface*>(proxy));
  if (!association) return {};
  invocateur = association->CreerInvocateurMultiple();
  EnregistrerInvocateurParGuid(guid, invocateur);
  return invocateur;
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(IProxyServiceInvocable* proxy, TypeAssociation association) {
  if (!proxy) return;
  FListeProxies->AjouterProxy(proxy);
  TRef<IAssociationMulticast> lien = Supports<IAssociationMulticast>(static_cast<IInterface*>(proxy));
  if (!lien) return;
  TRef<IInterface> invocateur = InvocateurDe(proxy, true);
  if (association == asServiceEstInvocateur)
    proxy->SetService(invocateur.get());
  else
    lien->AjouterEcouteur(invocateur.get());
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
  for (const TRef<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(-1)) {
    // A proxy with a service loses it; its own implementation also leaves the listeners, so that no listener
    // outlives the proxy it forwards to.
    if (proxy->GetService()) proxy->SetService(nullptr);
    if (TRef<IAssociationMulticast> lien = Supports<IAssociationMulticast>(proxy))
      if (TRef<IInterface> invocateur = InvocateurDe(proxy.get(), false)) lien->EnleverEcouteur(invocateur.get());
  }
  FListeProxies->Vider();
}

}  // namespace korvo
