// The proxy lists of a base copy whose services are carried to the side that publishes the base
// (TProxiesBaseCliente; TProxiesServicesDistantsClientUTI for the user base: base type 2, client kind 16), and the
// contract of the network layer that fills them (IFabriqueProxiesDistants, registered in the extension registry
// by the client/server layer).
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/OrdreReseau.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

KORVO_RS(ProxiesBaseCliente, FabriqueAbsente, "Aucune couche réseau ne fournit les services distants");

class IFabriqueProxiesDistants : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueProxiesDistants, "{24593F01-01F6-43BB-B212-8E5CE9F14A07}")
 public:
  // Asks the interlocutor's side for the network identifier of the base it publishes, makes an invoker of the
  // interlocutor for the client kind and that base (its base type: 1 or 2, else 0), adds every remote service
  // proxy of the client kind to the list bound to that invoker and, when a manager is given, registers the
  // remote notification proxies with it. Raises when the other side cannot be reached.
  virtual void RemplirProxiesDistants(TListeProxiesServicesInvocables* liste, IInterlocuteur* interlocuteur,
                                      int32_t typeDeBase, int32_t typeDeClient,
                                      TGestionnaireInvocateursMultiplesCS* gestionnaire) = 0;

 protected:
  ~IFabriqueProxiesDistants() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetFabriqueProxiesDistants, IFabriqueProxiesDistants)

class TProxiesBaseCliente : public TListeProxiesServicesInvocables {
  KORVO_CLASSE(TProxiesBaseCliente, TListeProxiesServicesInvocables)
 public:
  // Filled at once through the registered factory; Exception when there is none.
  TProxiesBaseCliente(IInterlocuteur* interlocuteur, int32_t typeDeBase, int32_t typeDeClient,
                      TGestionnaireInvocateursMultiplesCS* gestionnaire);
};

class TProxiesServicesDistantsClientUTI : public TProxiesBaseCliente {
  KORVO_CLASSE(TProxiesServicesDistantsClientUTI, TProxiesBaseCliente)
 public:
  TProxiesServicesDistantsClientUTI(IInterlocuteur* interlocuteur, TGestionnaireInvocateursMultiplesCS* gestionnaire)
      : TProxiesBaseCliente(AvecServicesConnus(interlocuteur), 2, 16, gestionnaire) {}

 private:
  // The user base's services are made known before the list is filled (in the base class).
  static IInterlocuteur* AvecServicesConnus(IInterlocuteur* interlocuteur);
};

}  // namespace korvo
