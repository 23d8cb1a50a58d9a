// The data server's side of stream transfers: the manager (registered in the extension registry, where the transfer
// orders find it) with the served base's stream, the consumer of a whole base a client sends
// (TGestionExploitationFluxNetBaseZK) and the settings file of the connection's user (its delivery ends the client's
// exclusive-mode lock: the client has reloaded). Only the client that holds exclusive mode with the modification status
// may send a base; a base that cannot be read disconnects its sender by the administrator.
//
// Threads: main thread only, like the server and the bases.
#pragma once

#include <cstdint>
#include <filesystem>

#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "serveur/GestionEtatModeExclusif.h"

namespace korvo {

class IListeNetBases;

// Whether a client in this state may replace the served base: it holds exclusive mode and may modify the base
// (AutoriseModif; a restricted modification does not cover a whole base).
bool PeutRemplacerBaseServie(const TGestionEtatModeExclusifServeur::TypeEtatModeExclusif* etat);

class TTransfertFluxServeurZK {
 public:
  // Borrowed, outliving this object. Uploads are spooled into `dossierSpool`.
  TTransfertFluxServeurZK(TKvServeurDonnees& serveur, IListeNetBases& liste, TGestionEtatModeExclusifServeur& etat,
                          std::filesystem::path dossierSpool);
  // Unregisters the manager.
  ~TTransfertFluxServeurZK();
  TTransfertFluxServeurZK(const TTransfertFluxServeurZK&) = delete;
  TTransfertFluxServeurZK& operator=(const TTransfertFluxServeurZK&) = delete;

  TGestionnaireTransfertFluxServeur& Gestionnaire() { return *FGestionnaire; }

 private:
  TRef<TGestionnaireTransfertFluxServeur> FGestionnaire;
};

}  // namespace korvo
