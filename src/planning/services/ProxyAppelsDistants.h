// The generic proxy of a planning service that counts, on the service, the calls entering from the network while
// they run (nested calls included), so that the service can hold remote callers to rules its in-process callers
// are not held to. Main thread only.
#pragma once

#include <cstdint>

#include "planning/services/ServiceBaseTransactionnel.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

// One call entering from the network, counted on its service for as long as it runs.
class TAppelDistantEnCours {
 public:
  explicit TAppelDistantEnCours(int32_t& ACompteur) : FCompteur(ACompteur) { ++FCompteur; }
  ~TAppelDistantEnCours() { --FCompteur; }
  TAppelDistantEnCours(const TAppelDistantEnCours&) = delete;
  TAppelDistantEnCours& operator=(const TAppelDistantEnCours&) = delete;

 private:
  int32_t& FCompteur;
};

template <class I>
class TProxyAppelsDistants : public TProxyServiceInvocableGenerique<I> {
  KORVO_CLASSE(TProxyAppelsDistants, TProxyServiceInvocableGenerique<I>)
 public:
  // ACompteur belongs to the service, which the proxy holds.
  TProxyAppelsDistants(I* AService, int32_t& ACompteur)
      : TProxyServiceInvocableGenerique<I>(AService, false, MasqueClientsPlanning), FCompteur(ACompteur) {}
  void Invoquer(int32_t methode, IInterface* contexte, TypeOctets& resultat, const TypeOctets& arguments) override {
    TAppelDistantEnCours appel(FCompteur);
    TProxyServiceInvocableGenerique<I>::Invoquer(methode, contexte, resultat, arguments);
  }

 private:
  int32_t& FCompteur;
};

}  // namespace korvo
