// EErreurActivationDesactivationServeur: a refusal or failure of putting a server in or out of service. The
// data-server runtime derives its family (recoverable, non-recoverable and their cases) from it.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/TypesServeur.h"

namespace korvo {

KORVO_RS(ErreursActivationDesactivationServeur, MiseEnServiceImpossible, "Mise en service impossible !");
KORVO_RS(ErreursActivationDesactivationServeur, EcouteImpossible, "Impossible d'écouter sur le port TCP %s : %s");
KORVO_RS(ErreursActivationDesactivationServeur, PortInvalide, "Le port TCP \"%s\" n'est pas valide");
KORVO_RS(ErreursActivationDesactivationServeur, AdresseInvalide, "L'adresse d'écoute \"%s\" n'est pas valide");
KORVO_RS(ErreursActivationDesactivationServeur, EcouteUdpImpossible, "Impossible d'écouter sur le port UDP %s : %s");
KORVO_RS(ErreursActivationDesactivationServeur, PortUdpInvalide, "Le port UDP \"%s\" n'est pas valide");
KORVO_RS(ErreursActivationDesactivationServeur, CertificatIndisponible,
         "Impossible de préparer le certificat du serveur : %s");

class EErreurActivationDesactivationServeur : public Exception {
  KORVO_CLASSE(EErreurActivationDesactivationServeur, Exception)
 public:
  EErreurActivationDesactivationServeur() = default;
  EErreurActivationDesactivationServeur(std::string titre, std::string message, bool recuperable)
      : Exception(std::move(message)), FTitre(std::move(titre)), FRecuperable(recuperable) {}

  const std::string& Titre() const { return FTitre; }
  bool Recuperable() const { return FRecuperable; }
  // Handles the error for the caller of the attempt (shows it, asks); true when the caller should try again
  // with the same context. The server's own failures answer false.
  virtual bool GererErreur(TContexteActivationDesactivation& contexte) { return false; }

 protected:
  std::string FTitre;
  bool FRecuperable = false;
};

}  // namespace korvo
