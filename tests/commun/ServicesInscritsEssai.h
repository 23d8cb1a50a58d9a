// Services of a test double put in a base's invocable-proxy list (one local proxy per interface) for as long as
// they stay registered; Desinscrire gives the list up before the double goes.
#pragma once

#include <initializer_list>
#include <memory>

#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

class TServicesInscritsEssai {
 public:
  // AService implements every interface named.
  void Inscrire(TBaseXi& ABase, IInterface* AService, std::initializer_list<TGUID> AInterfaces) {
    Desinscrire();
    FBase = &ABase;
    FListe = std::make_unique<TListeProxiesServicesInvocables>();
    for (const TGUID& guid : AInterfaces) {
      TRef<IProxyServiceInvocable> proxy(korvo::CreerRef<TProxyServiceLocal>(guid, AService));
      FListe->AjouterProxy(proxy.get());
    }
    TSetupBaseXi::SetListeProxies(FBase, FListe.get());
  }
  void Desinscrire() {
    if (!FListe) return;
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
    FListe->Vider();
    FListe.reset();
  }

 private:
  TBaseXi* FBase = nullptr;
  std::unique_ptr<TListeProxiesServicesInvocables> FListe;
};

}  // namespace korvo::tests
