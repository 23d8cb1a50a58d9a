// The port "-PortPublicationServeur" of the administration endpoint: put the loaded base in service or stop it, the
// publication settings, disconnecting one client. ISWPublicationServeur is the port's invocable interface,
// TSWPublicationServeur forwards each call to the worker IAuxSWPublicationServeur (TAuxSWPublicationServeur). Main
// thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

struct TInfosPublication {
  bool ActiverUdp = false;  // answer the UDP discovery of clients
  std::string PortUdp;
  std::string PortTcp;
  bool RechargerDerniereBase = false;  // load the last base again when the server starts
  friend bool operator==(const TInfosPublication&, const TInfosPublication&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosPublication, (), (ActiverUdp, PortUdp, PortTcp, RechargerDerniereBase))

struct TContexteArretMiseEnService {
  bool ForcerArret = false;
};
BOOST_DESCRIBE_STRUCT(TContexteArretMiseEnService, (), (ForcerArret))

// The argument of MettreEnService (nothing in it).
struct TContexteMiseEnService {};
BOOST_DESCRIBE_STRUCT(TContexteMiseEnService, (), ())

struct TInfosDeconnexionClient {
  uint32_t IdentClient = 0;    // a connection identifier
  std::string StrUtilisateur;  // the name shown in the journal
};
BOOST_DESCRIBE_STRUCT(TInfosDeconnexionClient, (), (IdentClient, StrUtilisateur))

// The stop refused because clients are connected (the runtime's message); the console then asks to confirm.
KORVO_EXCEPTION(REDesactivationImpossibleClientsConnectes, ERemotableException);
// The put in service refused for want of a valid supervisor password; the console then asks for it.
KORVO_EXCEPTION(REMiseEnServiceImpossibleMdpSPRNonValide, ERemotableException);

// The worker of the port, registered by the composition root.
class IAuxSWPublicationServeur : public virtual IInterface {
  KORVO_INTERFACE(IAuxSWPublicationServeur, "{949C2D12-6A7F-491E-ACC2-7B6927BF4481}")
 public:
  virtual void ArreterMiseEnService(bool forcerArret) = 0;
  virtual void MettreEnService() = 0;
  virtual TInfosPublication GetParametresPublication() = 0;
  virtual void SetParametresPublication(const TInfosPublication& parametres) = 0;
  virtual void DeconnecterClient(const TInfosDeconnexionClient& client) = 0;
  virtual void InitialiserParametres() = 0;

 protected:
  ~IAuxSWPublicationServeur() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetAuxSWPublicationServeur, IAuxSWPublicationServeur)

class ISWPublicationServeur : public virtual IInterface {
  KORVO_INTERFACE(ISWPublicationServeur, "{619DF0BB-B40F-D8AB-6C41-1954E900DF8D}")
 public:
  virtual void ArreterMiseEnService(const TContexteArretMiseEnService& AContexte) = 0;
  virtual void MettreEnService(const TContexteMiseEnService& AContexte) = 0;
  virtual void InitialiserParametres() = 0;
  virtual TInfosPublication GetParametresPublication() = 0;
  virtual void SetParametresPublication(const TInfosPublication& AParam) = 0;
  virtual void DeconnecterClient(const TInfosDeconnexionClient& AParam) = 0;

 protected:
  ~ISWPublicationServeur() = default;
};
KORVO_INVOCABLE(ISWPublicationServeur, (ArreterMiseEnService, AContexte), (MettreEnService, AContexte),
                (InitialiserParametres), (GetParametresPublication), (SetParametresPublication, AParam),
                (DeconnecterClient, AParam));

// Forwards every call to the registered IAuxSWPublicationServeur (a fault naming it when there is none).
class TSWPublicationServeur : public TObjetInterfacable, public virtual ISWPublicationServeur {
  KORVO_CLASSE(TSWPublicationServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWPublicationServeur)
 public:
  TSWPublicationServeur() : TObjetInterfacable(true) {}
  void ArreterMiseEnService(const TContexteArretMiseEnService& AContexte) override;
  void MettreEnService(const TContexteMiseEnService& AContexte) override;
  void InitialiserParametres() override;
  TInfosPublication GetParametresPublication() override;
  void SetParametresPublication(const TInfosPublication& AParam) override;
  void DeconnecterClient(const TInfosDeconnexionClient& AParam) override;
};

}  // namespace korvo
