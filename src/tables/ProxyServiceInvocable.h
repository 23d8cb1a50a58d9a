// Proxies of invocable services: the base (TProxyServiceInvocable) with its written and trace forms, the local-only
// proxy (TProxyServiceLocal), and the link of a proxy to the multicast of its interface (IAssociationMulticast).
#pragma once

#include <cstdint>

#include "serialisation/ObjetSerialisable.h"
#include "tables/I_ProxyServiceInvocable.h"

namespace korvo {

KORVO_RS(ProxyServiceInvocable, InvocationDistanteInterdite,
         "L'invocation à distance n'est pas autorisée pour ce type de service");
KORVO_RS(ProxyServiceInvocable, MethodeInconnue, "Méthode %d inconnue du service %s");
KORVO_RS(ProxyServiceInvocable, ServiceAbsent, "Aucune implémentation du service %s");

// What the client-server multicast asks of a proxy whose interface it can forward to (TProxyServiceInvocableGenerique).
class IAssociationMulticast : public virtual IInterface {
  KORVO_INTERFACE(IAssociationMulticast, "{9B4C2E71-0F38-4A6D-B5E2-6D71C3A8F024}")
 public:
  // A new multicast forwarder of the proxy's interface.
  virtual TRef<IInterface> CreerInvocateurMultiple() = 0;
  // Adds or removes the proxy's own implementation of its interface as a listener of the forwarder.
  virtual void AjouterEcouteur(IInterface* invocateur) = 0;
  virtual void EnleverEcouteur(IInterface* invocateur) = 0;

 protected:
  ~IAssociationMulticast() = default;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSPourTrace,
                               public virtual IAvecInfoServiceInvocable {
  KORVO_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace, IAvecInfoServiceInvocable)
 public:
  // Proxies free themselves with their last reference. All kinds of clients, not asynchronous.
  TProxyServiceInvocable() : TObjetSerialisable(true) {}
  TProxyServiceInvocable(const TGUID& service, bool asynchronePossible, int32_t typesClients)
      : TObjetSerialisable(true),
        FGuidService(service),
        FTypesClients(typesClients),
        FAsynchronePossible(asynchronePossible) {}

  TGUID GetGuidService() override { return FGuidService; }
  TRef<IInterface> GetService() override { return FService; }
  void SetService(IInterface* service) override { FService = TRef<IInterface>(service); }
  int32_t TypesClients() override { return FTypesClients; }
  bool AsynchronePossible() override { return FAsynchronePossible; }
  TRef<IInvocateurService> GetInvocateurService() override { return FInvocateur; }
  void SetInvocateurService(IInvocateurService* invocateur) override {
    FInvocateur = TRef<IInvocateurService>(invocateur);
  }

  // GUID, then the asynchronous flag.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // Sections "Classe", "Service" and "AsynchronePossible".
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // The service description; nil for a proxy that has none (a local proxy).
  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override = 0;

 protected:
  // The invoker form of a call: the service GUID, the call's values and the proxy's asynchronous flag.
  void InvoquerParInvocateur(int32_t indice, TypeCadreAppel valeurs);

  TGUID FGuidService;
  TRef<IInterface> FService;
  int32_t FTypesClients = -1;
  bool FAsynchronePossible = false;
  TRef<IInvocateurService> FInvocateur;
};

// A service that may only be called inside the process: client kinds with only bit 31, never asynchronous.
class TProxyServiceLocal : public TProxyServiceInvocable {
  KORVO_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)
 public:
  static constexpr int32_t cTypesClientsLocal = static_cast<int32_t>(0x80000000u);
  TProxyServiceLocal(const TGUID& service, IInterface* implementation)
      : TProxyServiceInvocable(service, false, cTypesClientsLocal) {
    SetService(implementation);
  }
  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return {}; }
  // Always refused.
  void Invoquer(int32_t methode, IInterface* contexte, TypeOctets& resultat, const TypeOctets& arguments) override;
};

}  // namespace korvo
