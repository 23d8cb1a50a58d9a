// The ports "-PortParametresSecurite" and "-PortParametresConnexionServiceNTClient" of the administration endpoint:
// the connection-security settings of the data server (forwarded to IAdminParametresSecuriteClientServeur, the
// settings text filtered first), clearing the suspended addresses, and the client connection the server makes when
// it runs as a system service (forwarded to IParametresConnexionServiceNTClient, login and password enciphered and
// never journalled). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWParametresSecurite, DeblocageIP, "Déblocage des IP suspendues");
KORVO_RS(SWParametresSecurite, EchecDeblocageIP, "Echec lors du déblocage des IP suspendues  (%s)");
KORVO_RS(SWParametresSecurite, ConnexionServiceAbsente,
         "SetParametresConnexionServiceNTClient GetParametresConnexionServiceNTClient = NIL");
KORVO_RS(SWParametresSecurite, ConnexionServiceModifiee,
         "Paramètres de connexion du service modifiés : adresse \"%s\", port \"%s\"");
KORVO_RS(SWParametresSecurite, LoginServiceModifie, ", identifiant modifié");
KORVO_RS(SWParametresSecurite, MotDePasseServiceModifie, ", mot de passe modifié");
KORVO_RS(SWParametresSecurite, ParSession, "%s, par %s");

class ISWParametresSecurite : public virtual IInterface {
  KORVO_INTERFACE(ISWParametresSecurite, "{76FFEAC5-FC42-3F49-F141-445939E453C2}")
 public:
  virtual std::string GetParametres() = 0;
  virtual std::string GetInfosSurveillance() = 0;
  virtual void Initialiser(const std::string& ADonnees) = 0;
  virtual void EffacerBlackList() = 0;
  virtual bool GetModePasDeBlacklistage() = 0;
  virtual void SetModePasDeBlacklistage(bool AValeur) = 0;
  virtual bool GetModeBlacklistageMachine() = 0;
  virtual void SetModeBlacklistageMachine(bool AValeur) = 0;

 protected:
  ~ISWParametresSecurite() = default;
};
KORVO_INVOCABLE(ISWParametresSecurite, (GetParametres), (GetInfosSurveillance), (Initialiser, ADonnees),
                (EffacerBlackList), (GetModePasDeBlacklistage), (SetModePasDeBlacklistage, AValeur),
                (GetModeBlacklistageMachine), (SetModeBlacklistageMachine, AValeur));

// Forwards to the registered IAdminParametresSecuriteClientServeur (a fault naming it when there is none).
class TSWParametresSecurite : public TObjetInterfacable, public virtual ISWParametresSecurite {
  KORVO_CLASSE(TSWParametresSecurite, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWParametresSecurite)
 public:
  TSWParametresSecurite() : TObjetInterfacable(true) {}
  std::string GetParametres() override;
  std::string GetInfosSurveillance() override;
  // Only ASCII letters, digits, ".", ";" and ":" reach the worker; the rest is dropped, but for the blank of a leading
  // "version 1.0" header.
  void Initialiser(const std::string& ADonnees) override;
  // The server's black list cleared when there is a server, then the journal line; a failure answers
  // "Echec lors du déblocage…" with its message, without a journal line.
  void EffacerBlackList() override;
  bool GetModePasDeBlacklistage() override;
  void SetModePasDeBlacklistage(bool AValeur) override;
  bool GetModeBlacklistageMachine() override;
  void SetModeBlacklistageMachine(bool AValeur) override;
};

struct TInfosConnexionServiceNTClient {
  std::string Adresse;
  std::string Port;
  std::string Login;
  std::string MotDePasse;
};
BOOST_DESCRIBE_STRUCT(TInfosConnexionServiceNTClient, (), (Adresse, Port, Login, MotDePasse))

class ISWParametresConnexionServiceNTClient : public virtual IInterface {
  KORVO_INTERFACE(ISWParametresConnexionServiceNTClient, "{D01AE0AA-7C76-24FB-2E26-80F79709484A}")
 public:
  virtual void SetParametresConnexionServiceNTClient(const TInfosConnexionServiceNTClient& AParametres) = 0;

 protected:
  ~ISWParametresConnexionServiceNTClient() = default;
};
KORVO_INVOCABLE(ISWParametresConnexionServiceNTClient, (SetParametresConnexionServiceNTClient, AParametres));

class TSWParametresConnexionServiceNTClient : public TObjetInterfacable,
                                              public virtual ISWParametresConnexionServiceNTClient {
  KORVO_CLASSE(TSWParametresConnexionServiceNTClient, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWParametresConnexionServiceNTClient)
 public:
  TSWParametresConnexionServiceNTClient() : TObjetInterfacable(true) {}
  // The address and the port always written as given; a login or password only when not empty (enciphered: the
  // login as a stored login, the password sealed); then a journal line naming what changed, never their values.
  void SetParametresConnexionServiceNTClient(const TInfosConnexionServiceNTClient& AParametres) override;
};

}  // namespace korvo
