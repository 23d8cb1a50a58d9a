// The port "-PortInfosServeurDonnees" of the administration endpoint: the running data server's row of the user base
// (names, base file, publication settings), read from the data-server table and changed one field at a time through
// the user base's data-server service while the server is not in service. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWInfosServeurDonnees, ServeurActif, "Modification impossible : le serveur est actif.");
KORVO_RS(SWInfosServeurDonnees, ServeurIntrouvable,
         "Modification impossible : le serveur de données courant est introuvable dans la base des utilisateurs.");

using TListeAdressesIP = std::vector<std::string>;

// The row's publication settings (ports are texts, as stored).
struct TParametresPublication {
  std::string AdresseIPEcoute;
  std::string PortTcpEcoute;
  std::string AdresseIPEcouteAdmin;
  std::string PortTcpAdmin;
  bool Chiffre = false;
  std::string Racine;
  TListeAdressesIP AdressesIPLocale;
  std::string NomMachineLocal;
  std::string AdressePublique;
  std::string PortTcpPublic;
  TXSDateTime DateDerniereUtilisation;
  friend bool operator==(const TParametresPublication&, const TParametresPublication&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresPublication, (),
                      (AdresseIPEcoute, PortTcpEcoute, AdresseIPEcouteAdmin, PortTcpAdmin, Chiffre, Racine,
                       AdressesIPLocale, NomMachineLocal, AdressePublique, PortTcpPublic, DateDerniereUtilisation))

struct TInfosServeurDonnees {
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TParametresPublication ParametresPublication;
  friend bool operator==(const TInfosServeurDonnees&, const TInfosServeurDonnees&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosServeurDonnees, (), (GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication))

class ISWInfosServeurDonnees : public virtual IInterface {
  KORVO_INTERFACE(ISWInfosServeurDonnees, "{32F433A1-34A8-107A-A13A-E3E2D08CD680}")
 public:
  virtual TInfosServeurDonnees GetInfosServeurDonnees() = 0;
  virtual TParametresPublication GetParametresPublicationServeurDonnees() = 0;
  virtual void SetNomSystemeServeurDonnees(const std::string& ANomSysteme) = 0;
  virtual void SetNomPublieServeurDonnees(const std::string& ANomPublie) = 0;
  virtual void SetFichierBaseServeurDonnees(const std::string& AFichierBase) = 0;
  virtual void SetAdresseIPEcouteServeurDonnees(const std::string& AAdresseIPEcoute) = 0;
  virtual void SetPortTcpEcouteServeurDonnees(const std::string& APortTcpEcoute) = 0;
  virtual void SetAdresseIPEcouteAdminServeurDonnees(const std::string& AdresseIPEcouteAdmin) = 0;
  virtual void SetPortTcpAdminServeurDonnees(const std::string& APortTcpAdmin) = 0;
  virtual void SetAdressePubliqueServeurDonnees(const std::string& AAdressePublique) = 0;
  virtual void SetPortTcpPublicServeurDonnees(const std::string& APortTcpPublic) = 0;

 protected:
  ~ISWInfosServeurDonnees() = default;
};
KORVO_INVOCABLE(ISWInfosServeurDonnees, (GetInfosServeurDonnees), (GetParametresPublicationServeurDonnees),
                (SetNomSystemeServeurDonnees, ANomSysteme), (SetNomPublieServeurDonnees, ANomPublie),
                (SetFichierBaseServeurDonnees, AFichierBase), (SetAdresseIPEcouteServeurDonnees, AAdresseIPEcoute),
                (SetPortTcpEcouteServeurDonnees, APortTcpEcoute),
                (SetAdresseIPEcouteAdminServeurDonnees, AdresseIPEcouteAdmin),
                (SetPortTcpAdminServeurDonnees, APortTcpAdmin), (SetAdressePubliqueServeurDonnees, AAdressePublique),
                (SetPortTcpPublicServeurDonnees, APortTcpPublic));

// Reads answer empty values when the user base has no row for the running server. Each write: refused with
// "Modification impossible : le serveur est actif." while the row is in service, and with the missing row's message
// when there is none; otherwise the value goes unchanged to the service, whose refusal is answered as a fault with
// its message.
class TSWInfosServeurDonnees : public TObjetInterfacable, public virtual ISWInfosServeurDonnees {
  KORVO_CLASSE(TSWInfosServeurDonnees, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWInfosServeurDonnees)
 public:
  TSWInfosServeurDonnees() : TObjetInterfacable(true) {}
  TInfosServeurDonnees GetInfosServeurDonnees() override;
  TParametresPublication GetParametresPublicationServeurDonnees() override;
  void SetNomSystemeServeurDonnees(const std::string& ANomSysteme) override;
  void SetNomPublieServeurDonnees(const std::string& ANomPublie) override;
  void SetFichierBaseServeurDonnees(const std::string& AFichierBase) override;
  void SetAdresseIPEcouteServeurDonnees(const std::string& AAdresseIPEcoute) override;
  void SetPortTcpEcouteServeurDonnees(const std::string& APortTcpEcoute) override;
  void SetAdresseIPEcouteAdminServeurDonnees(const std::string& AdresseIPEcouteAdmin) override;
  void SetPortTcpAdminServeurDonnees(const std::string& APortTcpAdmin) override;
  void SetAdressePubliqueServeurDonnees(const std::string& AAdressePublique) override;
  void SetPortTcpPublicServeurDonnees(const std::string& APortTcpPublic) override;
};

}  // namespace korvo
