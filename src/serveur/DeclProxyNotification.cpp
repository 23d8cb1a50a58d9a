#include "serveur/DeclProxyNotification.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/services/ServicesParametresZK.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TDeclProxyNotifBaseXi::TDeclProxyNotifBaseXi(TBaseXi& baseXi, TNetInvocateurNotifications* invocateur)
    : TDeclProxyNotification(baseXi.Multicast(), invocateur), FBaseXi(baseXi) {}

TDeclProxyNotifBaseXiZK::TDeclProxyNotifBaseXiZK(TBaseXiZK& baseXiZK, TNetInvocateurNotifications* invocateur)
    : TDeclProxyNotifBaseXi(baseXiZK, invocateur), FBaseXiZK(baseXiZK) {}

void TImplNotifCacheOccupationRessources::DefinirProxies() { DefinirProxy<INotifCacheOccupationRessources>(); }

void TImplModificationTraduction::DefinirProxies() { DefinirProxy<INotifieurModificationTraduction>(); }

void DeclarerProxiesNotifications(TBaseXiZK& baseXiZK, TNetBaseTrans* netBase) {
  plateforme::VerifierThreadPrincipal("DeclarerProxiesNotifications");
  DeclarerProxyGenerique<INotifCacheOccupationRessources>();
  DeclarerProxyGenerique<INotifieurModificationTraduction>();
  baseXiZK.Multicast().ViderListeProxies();
  TRef<TNetInvocateurNotifications> invocateur(CreerRef<TNetInvocateurNotifications>(netBase, 4));
  TDeclProxyNotification::Declarer<TImplNotifCacheOccupationRessources>(baseXiZK, invocateur.get());
  TDeclProxyNotification::Declarer<TImplModificationTraduction>(baseXiZK, invocateur.get());
}

}  // namespace korvo
