// Interfaces of service proxies: the proxy of one invocable service (IProxyServiceInvocable), the object that performs
// calls for a proxy (IInvocateurService), the manager of the annex data travelling with a call
// (IGestionDonneesAnnexes) and the access to a proxy's service description (IAvecInfoServiceInvocable).
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/ServiceInvocable.h"

namespace korvo {

using TypeOctets = std::vector<uint8_t>;

// Implemented by the client/server protocol layer.
class IInvocateurService : public virtual IInterface {
  KORVO_INTERFACE(IInvocateurService, "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}")
 public:
  // One call of method `indice` of the service: the call's values (one address per parameter descriptor of the
  // method, the result's first) and whether it may run without waiting.
  virtual void InvoquerService(const TGUID& service, int32_t indice, TypeCadreAppel valeurs, bool asynchrone) = 0;

 protected:
  ~IInvocateurService() = default;
};

class IGestionDonneesAnnexes : public virtual IInterface {
  KORVO_INTERFACE(IGestionDonneesAnnexes, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}")
 public:
  // The context of one call, opened from its annex data.
  virtual TRef<IInterface> OuvrirContexte(const TypeOctets& annexes) = 0;
  virtual void FermerContexte(IInterface* contexte, bool succes) = 0;

 protected:
  ~IGestionDonneesAnnexes() = default;
};

class IProxyServiceInvocable : public virtual IInterface {
  KORVO_INTERFACE(IProxyServiceInvocable, "{B670E164-117C-42AD-A167-7BED7ED77EDA}")
 public:
  virtual TGUID GetGuidService() = 0;
  // The local implementation, or the multicast forwarder; nil when none.
  virtual TRef<IInterface> GetService() = 0;
  virtual void SetService(IInterface* service) = 0;
  // Kinds of clients allowed to call (a mask; -1: all).
  virtual int32_t TypesClients() = 0;
  virtual bool AsynchronePossible() = 0;
  virtual TRef<IInvocateurService> GetInvocateurService() = 0;
  virtual void SetInvocateurService(IInvocateurService* invocateur) = 0;
  // Runs method `methode` on the argument bytes (binary form, UTF-8) read under the context; the output values'
  // bytes go to resultat.
  virtual void Invoquer(int32_t methode, IInterface* contexte, TypeOctets& resultat, const TypeOctets& arguments) = 0;

 protected:
  ~IProxyServiceInvocable() = default;
};

class IAvecInfoServiceInvocable : public virtual IInterface {
  KORVO_INTERFACE(IAvecInfoServiceInvocable, "{3E1A7B52-C84D-4F09-9D6E-18B2F5A0C7D3}")
 public:
  virtual TRef<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;

 protected:
  ~IAvecInfoServiceInvocable() = default;
};

}  // namespace korvo
