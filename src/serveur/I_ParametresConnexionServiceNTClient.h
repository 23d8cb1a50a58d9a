// IParametresConnexionServiceNTClient: the connection the data server makes as a client of its own port when it runs
// as a system service (server address, TCP port, login and password, the last two enciphered). The application shell
// implements and registers it; the administration endpoint sets it. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

class IParametresConnexionServiceNTClient : public virtual IInterface {
  KORVO_INTERFACE(IParametresConnexionServiceNTClient, "{64F55B2A-88BB-4672-A5B4-29E7EBE6E107}")
 public:
  // The address and the port raise when the implementation does not manage them; their setters then do nothing.
  virtual std::string GetAdresseServeur() = 0;
  virtual void SetAdresseServeur(const std::string& adresse) = 0;
  virtual std::string GetPortTcpServeur() = 0;
  virtual void SetPortTcpServeur(const std::string& port) = 0;
  // The login raises when it is fixed; its setter then does nothing.
  virtual TypeLoginChiffre GetLogin() = 0;
  virtual void SetLogin(const TypeLoginChiffre& login) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
  virtual void SetMotDePasse(const TypeMotDePasseChiffre& motDePasse) = 0;

 protected:
  ~IParametresConnexionServiceNTClient() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetParametresConnexionServiceNTClient, IParametresConnexionServiceNTClient)

}  // namespace korvo
