#include "tables/ListeProxiesServicesInvocables.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables() : FIdentifiantReseau(TGUID::Nouveau()) {}

void TListeProxiesServicesInvocables::AjouterProxy(IProxyServiceInvocable* proxy) {
  if (proxy) SetProxy(proxy->GetGuidService(), proxy);
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& guid, IProxyServiceInvocable* proxy) {
  auto it = std::find_if(FProxies.begin(), FProxies.end(), [&](const auto& e) { return e.first == guid; });
  if (!proxy) {
    if (it != FProxies.end()) FProxies.erase(it);
  } else if (it != FProxies.end()) {
    it->second = TRef<IProxyServiceInvocable>(proxy);
  } else {
    FProxies.emplace_back(guid, TRef<IProxyServiceInvocable>(proxy));
  }
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& guid) const {
  return std::any_of(FProxies.begin(), FProxies.end(), [&](const auto& e) { return e.first == guid; });
}

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& guid) const {
  for (const auto& [g, proxy] : FProxies)
    if (g == guid) return proxy;
  throw Exception(Format(ListeProxiesServicesInvocables_RS_ServiceNonRecense, {guid.EnChaine()}));
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t masque) const {
  TypeTableauProxies r;
  for (const auto& [g, proxy] : FProxies)
    if ((proxy->TypesClients() & masque) != 0) r.push_back(proxy);
  return r;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& service, int32_t methode, TypeOctets& resultat,
                                                       const TypeOctets& annexes, const TypeOctets& arguments,
                                                       IInterface* contexte) {
  plateforme::VerifierThreadPrincipal();
  TRef<IProxyServiceInvocable> proxy = GetProxy(service);
  TRef<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  TRef<IInterface> contexteAnnexe;
  if (gestion) contexteAnnexe = gestion->OuvrirContexte(annexes);
  try {
    proxy->Invoquer(methode, contexte, resultat, arguments);
  } catch (...) {
    if (gestion) gestion->FermerContexte(contexteAnnexe.get(), false);
    throw;
  }
  if (gestion) gestion->FermerContexte(contexteAnnexe.get(), true);
}

}  // namespace korvo
