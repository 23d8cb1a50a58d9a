// TAuxSWPublicationServeur: the worker of the port "-PortPublicationServeur" over the server window's publication
// manager (IAdministrationGestionPublication, a fault naming it while none is registered), writing each action to
// the administration journal. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/console/SWPublicationServeur.h"

namespace korvo {

KORVO_RS(ImplAuxSWPublicationServeur, ArretMiseEnService, "Arrêt de la mise en service");
KORVO_RS(ImplAuxSWPublicationServeur, EchecArretMiseEnService, "Échec lors de l'arrêt de la mise en service");
KORVO_RS(ImplAuxSWPublicationServeur, MiseEnService, "Mise en service de la base courante");
KORVO_RS(ImplAuxSWPublicationServeur, DemandeMotDePasseSPR, "Demande du mot de passe SPR");
KORVO_RS(ImplAuxSWPublicationServeur, EchecMiseEnService, "Échec lors de la mise en service de la base courante");
KORVO_RS(ImplAuxSWPublicationServeur, Deconnexion, "Déconnexion de l'utilisateur %s");
KORVO_RS(ImplAuxSWPublicationServeur, EchecDeconnexion, "Echec lors de la déconnexion de l'utilisateur %s");

class TAuxSWPublicationServeur : public TObjetInterfacable, public virtual IAuxSWPublicationServeur {
  KORVO_CLASSE(TAuxSWPublicationServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWPublicationServeur)
 public:
  TAuxSWPublicationServeur() : TObjetInterfacable(true) {}

  // Stops with the connected clients checked unless forced; clients connected: REDesactivationImpossibleClients-
  // Connectes with the runtime's message and no journal line.
  void ArreterMiseEnService(bool forcerArret) override;
  // No valid supervisor password: "Demande du mot de passe SPR" journalled, then
  // REMiseEnServiceImpossibleMdpSPRNonValide.
  void MettreEnService() override;
  TInfosPublication GetParametresPublication() override;
  // Writes only the settings that differ from the current ones.
  void SetParametresPublication(const TInfosPublication& parametres) override;
  // A failure is journalled, then answered as a fault.
  void DeconnecterClient(const TInfosDeconnexionClient& client) override;
  void InitialiserParametres() override;
};

}  // namespace korvo
