// IServiceInfosServeur: the data server's information on its connected users for remote clients (the connected
// users with their exclusive-mode situation, the counts of direct clients, clients behind relays and relays, the
// server's exclusive mode) and the disconnection of a connection, which only an administrator may ask from the
// network (TResultatBaseDroitsInsuffisants otherwise). Every method is admitted while a client holds exclusive mode.
// Among the server's application services. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "bases/I_Serveur.h"
#include "planning/services/ServiceBaseTransactionnel.h"
#include "serialisation/DeclarationInvocable.h"
#include "serveur/TableAffUtilisateursConnectes.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class IServiceInfosServeur : public virtual IInterface {
  KORVO_INTERFACE(IServiceInfosServeur, "{F4A2C718-5E39-4D06-B1C7-93E8062D4A5B}")
 public:
  virtual void GetInfosClientsConnectes(bool& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) = 0;
  virtual void DeconnecterClientConnecte(uint32_t AIdentConnexion, uint8_t AMode) = 0;
  // Guests are left out: an identity that is the guest's name ("Invité"), or a guest's login (this server's
  // identities are "<login> - <machine>").
  virtual void NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais, uint32_t& ANbRelais,
                                      bool& ADemandeurViaRelais, uint32_t AIdentConnexionDemandeur) = 0;
  virtual void GetModeExclusifServeur(bool& AServeurModeExclusif) = 0;

 protected:
  ~IServiceInfosServeur() = default;
};
KORVO_INVOCABLE(IServiceInfosServeur, (GetInfosClientsConnectes, out AServeurModeExclusif, out ATableau),
                (DeconnecterClientConnecte, AIdentConnexion, AMode),
                (NombreClientsConnectes, out ANbClientDirects, out ANbClientViaRelais, out ANbRelais,
                 out ADemandeurViaRelais, AIdentConnexionDemandeur),
                (GetModeExclusifServeur, out AServeurModeExclusif));

class TServiceInfosServeur : public TServiceInvocable, public virtual IServiceInfosServeur {
  KORVO_CLASSE(TServiceInfosServeur, TServiceInvocable)
  KORVO_INTERFACES(TServiceInvocable, IServiceInfosServeur)
 public:
  // `source`: the user base that tells administrators (none: nobody may disconnect from the network).
  TServiceInfosServeur(TListeProxiesServicesInvocables* liste, IServeur* serveur, ISourceUtilisateurs* source);

  void GetInfosClientsConnectes(bool& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) override;
  // AMode: a TypeModeDeconnexionApplicatif.
  void DeconnecterClientConnecte(uint32_t AIdentConnexion, uint8_t AMode) override;
  void NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais, uint32_t& ANbRelais,
                              bool& ADemandeurViaRelais, uint32_t AIdentConnexionDemandeur) override;
  void GetModeExclusifServeur(bool& AServeurModeExclusif) override;

 protected:
  void DefinirProxies() override;

 private:
  TRef<IServeur> FServeur;
  TRef<ISourceUtilisateurs> FSource;
};

// Creates the service in the application services' list (its guarded proxy registered there).
TRef<IServiceInfosServeur> InscrireServiceInfosServeur(TListeProxiesServicesInvocables& liste, IServeur* serveur,
                                                       ISourceUtilisateurs* source);

}  // namespace korvo
