// IServeur: the data server's communication object as the other subsystems see it (registered in the extension
// registry while a data server runs, found by GetInterfaceServeur). The network library implements it.
// Main thread only, like the registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "bases/TypesServeur.h"

namespace korvo {

class IServeur : public virtual IInterface {
  KORVO_INTERFACE(IServeur, "{4BB83311-72B8-4400-A065-56720087C40D}")
 public:
  // Whether the TCP or the UDP side is active (the base is published).
  virtual bool EstActif() = 0;
  virtual bool EstUdpActif() = 0;
  // Puts the server in service; a subscriber's refusal or a failure raises (EErreurActivationDesactivationServeur
  // for refusals) and leaves it out of service. The protocols of the context are filled from the server's own
  // settings.
  virtual void Activer(TContexteActivation& contexte) = 0;
  // Takes the server out of service; raises when a subscriber refuses.
  virtual void Desactiver(TContexteDesactivation& contexte) = 0;
  // The multicast manager of the server's events.
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;

  // Records of the connected clients; the UDP table is empty while the server has no UDP side.
  virtual std::vector<TypeClientIP> ClientsTcp() = 0;
  virtual std::vector<TypeClientIP> ClientsUdp() = 0;
  // The record of one connection; false when the connection is unknown.
  virtual bool LireClient(uint32_t identConnexion, TypeClientIP& client) = 0;
  // True when a connection of that user is open (any access kind).
  virtual bool UtilisateurEstConnecte(uint32_t identUtilisateur) = 0;
  // Ends one connection with a reason sent to its client; nothing when the connection is unknown.
  virtual void Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode) = 0;

  // Listening port (text: a number or a service name) and address (empty: every address).
  virtual std::string GetPortTcp() = 0;
  virtual void SetPortTcp(const std::string& port) = 0;
  virtual std::string GetPortUdp() = 0;
  virtual void SetPortUdp(const std::string& port) = 0;
  virtual std::string GetAdresseEcoute() = 0;
  virtual void SetAdresseEcoute(const std::string& adresse) = 0;
  // Back to the default port and every address.
  virtual void ReinitialiserParametresPublication() = 0;
  // The identifier of the data server's own row in the user base.
  virtual uint32_t GetIdentServeurDonnees() = 0;
  virtual void SetIdentServeurDonnees(uint32_t ident) = 0;
  // Empties the black list of suspended addresses.
  virtual void EffacerBlackList() = 0;

  // Records the genre of base that the connection asks for and relays the request to the connection when the
  // genre is below 2 and the connection is known.
  virtual void SignalerDemandeBase(uint32_t identifiantConnexion, uint8_t genre, const std::string& nomBase) = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetInterfaceServeur, IServeur)

}  // namespace korvo
