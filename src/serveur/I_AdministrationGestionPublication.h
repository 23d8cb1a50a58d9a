// IAdministrationGestionPublication: the publication manager of the server window as the administration services
// see it (put the served base in service or stop it, disconnect a connection, the publication settings), and the
// refusal of a put in service while no valid supervisor password is set. The server screens register the manager;
// until they do, the ports that need it answer a fault. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"

namespace korvo {

// A put in service refused because the supervisor has no valid password yet.
class EErreurMiseEnServiceMdPAdminNonValide : public EErreurNonRecuperableActivationDesactivationServeur {
  KORVO_CLASSE(EErreurMiseEnServiceMdPAdminNonValide, EErreurNonRecuperableActivationDesactivationServeur)
 public:
  using EErreurNonRecuperableActivationDesactivationServeur::EErreurNonRecuperableActivationDesactivationServeur;
};

class IAdministrationGestionPublication : public virtual IInterface {
  KORVO_INTERFACE(IAdministrationGestionPublication, "{810FB86A-5195-462A-8F3E-7A0B8B74D31B}")
 public:
  // Takes the served base out of service; raises EErreurArretMiseEnServiceClientsConnectes when clients are
  // connected and the context asks to check them.
  virtual void ArreterMiseEnService(TContexteDesactivation& contexte) = 0;
  // Puts the loaded base in service; raises EErreurMiseEnServiceMdPAdminNonValide when no valid supervisor
  // password is set.
  virtual void MettreEnService(TContexteActivation& contexte) = 0;
  // The publication settings back to their defaults.
  virtual void InitialiserParametres() = 0;
  // Ends one connection; raises when it is unknown.
  virtual void DeconnecterClient(uint32_t identConnexion) = 0;
  // Answer the UDP discovery of clients; the UDP and TCP ports (texts); load the last base again at start.
  virtual bool GetActiverUdp() = 0;
  virtual void SetActiverUdp(bool valeur) = 0;
  virtual std::string GetPortUdp() = 0;
  virtual void SetPortUdp(const std::string& valeur) = 0;
  virtual std::string GetPortTcp() = 0;
  virtual void SetPortTcp(const std::string& valeur) = 0;
  virtual bool GetRechargerDerniereBase() = 0;
  virtual void SetRechargerDerniereBase(bool valeur) = 0;

 protected:
  ~IAdministrationGestionPublication() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetAdministrationGestionPublication, IAdministrationGestionPublication)

}  // namespace korvo
