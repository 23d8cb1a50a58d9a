// The port "-PortEtatServeur" of the administration endpoint: whether the server is in service, which base is loaded,
// the connected clients and the version. ISWEtatServeur is the port's invocable interface, TSWEtatServeur forwards
// each call to the worker IAuxSWEtatServeur (TAuxSWEtatServeur). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

enum class TypeGenreProtocole : uint8_t { GP_Udp, GP_Tcp };
BOOST_DESCRIBE_ENUM(TypeGenreProtocole, GP_Udp, GP_Tcp)

// Same ordinals as the server's connection status (TypeStatutConnection).
enum class TypeStatutClientConnecte : uint8_t {
  SCC_AutoriseModif,
  SCC_AutoriseModifRestreinte,
  SCC_AutoriseConsult,
  SCC_DemandeModif,
  SCC_DemandeModifRestreinte,
  SCC_DemandeConsult,
  SCC_NonAutorise,
  SCC_DemandeInvite,
  SCC_DemandeAdmin,
  SCC_DemandeAutomatique
};
BOOST_DESCRIBE_ENUM(TypeStatutClientConnecte, SCC_AutoriseModif, SCC_AutoriseModifRestreinte, SCC_AutoriseConsult,
                    SCC_DemandeModif, SCC_DemandeModifRestreinte, SCC_DemandeConsult, SCC_NonAutorise,
                    SCC_DemandeInvite, SCC_DemandeAdmin, SCC_DemandeAutomatique)

// Same ordinals as the server's process kinds (TypeGenreProcess).
enum class TypeGenreClient : uint8_t {
  GC_Inconnu,
  GC_Controleur,
  GC_Serveur,
  GC_Client,
  GC_ServeurHttp,
  GC_Relais,
  GC_ServiceWeb
};
BOOST_DESCRIBE_ENUM(TypeGenreClient, GC_Inconnu, GC_Controleur, GC_Serveur, GC_Client, GC_ServeurHttp, GC_Relais,
                    GC_ServiceWeb)

// Same ordinals as the base a client asks for (TypeGenreBaseDemandee).
enum class TypeGenreBaseDemandeePourConnexion : uint8_t {
  GBDPC_Nul,
  GBDPC_BasePubliee,
  GBDPC_BaseAnneePrecedente,
  GBDPC_BaseArchive,
  GBDPC_BaseSauvegarde
};
BOOST_DESCRIBE_ENUM(TypeGenreBaseDemandeePourConnexion, GBDPC_Nul, GBDPC_BasePubliee, GBDPC_BaseAnneePrecedente,
                    GBDPC_BaseArchive, GBDPC_BaseSauvegarde)

struct TInfosEtatServeur {
  bool Actif = false;  // the server is in service
  bool BaseChargee = false;
  std::string NomBaseChargee;  // the loaded base's path in its relative form
  bool ModeExclusif = false;   // some client holds the exclusive mode
  friend bool operator==(const TInfosEtatServeur&, const TInfosEtatServeur&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosEtatServeur, (), (Actif, BaseChargee, NomBaseChargee, ModeExclusif))

// One connection of the server's client tables (the user fields for TCP connections only).
struct TInfosClientConnecte {
  uint32_t IdentConnexion = 0;
  uint32_t IdentConnexionParent = 0;
  TypeGenreProtocole Protocole = TypeGenreProtocole::GP_Udp;
  std::string Poste;
  uint32_t AdresseIp = 0;  // host byte order
  int32_t PortTcp = 0;     // host byte order
  std::string StrBaseDemandee;
  TypeGenreBaseDemandeePourConnexion GenreBaseDemandee = TypeGenreBaseDemandeePourConnexion::GBDPC_Nul;
  uint32_t GenreUtilisateur = 0;
  std::string CodeUtilisateur;
  std::string CodeUtilisateurEtendu;
  std::string NomUtilisateur;
  std::string Information;
  TypeStatutClientConnecte Statut = TypeStatutClientConnecte::SCC_AutoriseModif;
  TypeGenreClient Genre = TypeGenreClient::GC_Inconnu;
  bool ModeExclusif = false;
  TXSDateTime HeureConnexion;
  TXSDateTime HeureCourante;
  friend bool operator==(const TInfosClientConnecte&, const TInfosClientConnecte&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosClientConnecte, (),
                      (IdentConnexion, IdentConnexionParent, Protocole, Poste, AdresseIp, PortTcp, StrBaseDemandee,
                       GenreBaseDemandee, GenreUtilisateur, CodeUtilisateur, CodeUtilisateurEtendu, NomUtilisateur,
                       Information, Statut, Genre, ModeExclusif, HeureConnexion, HeureCourante))

using TArrayOfInfosClientConnecte = std::vector<TInfosClientConnecte>;

struct TInfosVersion {
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
  std::string Millesime;
  friend bool operator==(const TInfosVersion&, const TInfosVersion&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosVersion, (), (NoVersion, NoSousVersion, NoRelease, NoSousRelease, Millesime))

// The worker of the port, registered by the composition root.
class IAuxSWEtatServeur : public virtual IInterface {
  KORVO_INTERFACE(IAuxSWEtatServeur, "{BE2DF27A-53BF-4AC6-B1F2-00DFAD7B6664}")
 public:
  virtual TInfosEtatServeur GetInfosEtatServeur() = 0;
  virtual TArrayOfInfosClientConnecte GetClientsConnectes() = 0;
  virtual TInfosVersion GetInfosVersion() = 0;

 protected:
  ~IAuxSWEtatServeur() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetAuxSWEtatServeur, IAuxSWEtatServeur)

class ISWEtatServeur : public virtual IInterface {
  KORVO_INTERFACE(ISWEtatServeur, "{54748329-DE7A-4888-F66B-702B2279E819}")
 public:
  virtual TInfosEtatServeur GetInfosEtatServeur() = 0;
  virtual TArrayOfInfosClientConnecte GetClientsConnectes() = 0;
  virtual TInfosVersion GetInfosVersion() = 0;

 protected:
  ~ISWEtatServeur() = default;
};
KORVO_INVOCABLE(ISWEtatServeur, (GetInfosEtatServeur), (GetClientsConnectes), (GetInfosVersion));

// Forwards every call to the registered IAuxSWEtatServeur (a fault naming it when there is none).
class TSWEtatServeur : public TObjetInterfacable, public virtual ISWEtatServeur {
  KORVO_CLASSE(TSWEtatServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWEtatServeur)
 public:
  TSWEtatServeur() : TObjetInterfacable(true) {}
  TInfosEtatServeur GetInfosEtatServeur() override;
  TArrayOfInfosClientConnecte GetClientsConnectes() override;
  TInfosVersion GetInfosVersion() override;
};

}  // namespace korvo
