// TAuxSWEtatServeur: the worker of the port "-PortEtatServeur": the server's state from the server object, the list
// of bases, the directory manager and the exclusive-mode state; the connected clients from the server's client
// tables and the user table; the version from the application's information. Main thread only.
#pragma once

#include <string>

#include "bases/I_Serveur.h"
#include "http/console/SWEtatServeur.h"

namespace korvo {

class TAuxSWEtatServeur : public TObjetInterfacable, public virtual IAuxSWEtatServeur {
  KORVO_CLASSE(TAuxSWEtatServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWEtatServeur)
 public:
  // AMillesime: the application's vintage text given by the version answer.
  explicit TAuxSWEtatServeur(std::string AMillesime = {});

  TInfosEtatServeur GetInfosEtatServeur() override;
  TArrayOfInfosClientConnecte GetClientsConnectes() override;
  TInfosVersion GetInfosVersion() override;

 private:
  // The server object, fetched once (nil while none is registered).
  IServeur* Serveur();
  TRef<IServeur> FServeur;
  std::string FMillesime;
};

}  // namespace korvo
