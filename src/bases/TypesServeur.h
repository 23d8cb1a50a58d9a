// The values that the server interface (IServeur) takes and answers: the record of a client connection
// (TypeClientIP) with its enumerations, the reasons of an applicative disconnection, and the contexts of
// putting a server in and out of service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "serialisation/ChainesCourtes.h"
#include "serialisation/InfoType.h"

namespace korvo {

// What a connection is allowed, or asks, to do.
enum TypeStatutConnection : uint8_t {
  AutoriseModif,
  AutoriseModifRestreinte,
  AutoriseConsult,
  DemandeModif,
  DemandeModifRestreinte,
  DemandeConsult,
  NonAutorise,
  DemandeInvite,
  DemandeAdmin,
  DemandeAutomatique,
};

// What the last request or release of exclusive mode was about.
enum TypeActionExclusive : uint32_t { AE_ChangementManuelMode, AE_ChangementConnexion };

// The kind of process at the other end of a connection.
enum TypeGenreProcess : uint8_t {
  GP_Inconnu,
  GP_Controleur,
  GP_Serveur,
  GP_Client,
  GP_ServeurHttp,
  GP_Relais,
  GP_ServiceWeb
};

// The base a client asks the server for.
enum TypeGenreBaseDemandee : uint8_t {
  GBD_Nul,
  GBD_BasePubliee,
  GBD_BaseAnneePrecedente,
  GBD_BaseArchive,
  GBD_BaseSauvegarde,
};

enum class TypeDefinitionProtocole : uint8_t { UDP, TCP };

// A set of protocols: bit 1 UDP, bit 2 TCP; 0 means the server's default.
using TypeEnsembleProtocoles = uint8_t;
inline constexpr TypeEnsembleProtocoles kProtocoleUdp = 1;
inline constexpr TypeEnsembleProtocoles kProtocoleTcp = 2;

// Why a server ends a connection on purpose (sent to the client with the disconnection order).
enum TypeModeDeconnexionApplicatif : uint8_t {
  MDA_DeconnexionParAdministrateur,
  MDA_ArretFonctionServeur,
  // The client is refused for a number of days (black list).
  MDA_Exclusion,
};

// The kinds of token a logged connection holds (one each), counted per data server in the user base.
enum TypeGenreJeton : uint8_t {
  GJ_Serveur,
  GJ_ServeurHttp,
  GJ_ServiceWeb,
  GJ_Relais,
  GJ_Modif,
  GJ_Consult,
  GJ_ModifRestreinte,
  GJ_Admin,
  GJ_Invite,
  GJ_SPR,
};
BOOST_DESCRIBE_ENUM(TypeGenreJeton, GJ_Serveur, GJ_ServeurHttp, GJ_ServiceWeb, GJ_Relais, GJ_Modif, GJ_Consult,
                    GJ_ModifRestreinte, GJ_Admin, GJ_Invite, GJ_SPR)
inline constexpr size_t kNombreGenresJeton = GJ_SPR + 1;
// One count per kind of token (stored in the user base's data-server records).
using TypeNbJetons = TTableauEnum<TypeGenreJeton, uint32_t>;

// An IPv4 address and port, both in network byte order.
struct TypeAdresseClient {
  uint32_t IPv4 = 0;
  uint16_t Port = 0;
};

// Progress of a file or stream sent to the client.
struct TypeInfosEmissionFichier {
  int64_t TailleTotale = 0;
  int64_t TailleEmise = 0;
};

// The server's record of one client connection.
struct TypeClientIP {
  TypeAdresseClient Adresse;
  std::string Host;
  TypeNetVersion Version;
  uint32_t IdentConnexion = 0;
  uint32_t IdentConnexionParent = 0;
  uint32_t IdentConnexionServeur = 0;
  std::string IdentEtendu;
  TypeDefinitionProtocole Proto = TypeDefinitionProtocole::TCP;
  TypeStatutConnection Statut = NonAutorise;
  TypeGenreProcess GenreClient = GP_Inconnu;
  // The user's kind in the user base (its ordinal), and the user's identifier; 0 before login.
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  std::string Login;
  std::string LoginEtendu;
  TDateTime HeureConnexion;
  TypeInfosEmissionFichier InfosEmissionFichier;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  std::string StrIdentiteClient;
  std::string StrBaseDemandee;
};

// What an activation or a deactivation asks for.
class TContexteActivationDesactivation : public TObjet {
  KORVO_CLASSE(TContexteActivationDesactivation, TObjet)
 public:
  explicit TContexteActivationDesactivation(TypeEnsembleProtocoles protocoles = 0) : FProtocoles(protocoles) {}
  TypeEnsembleProtocoles FProtocoles;
};

class TContexteActivation : public TContexteActivationDesactivation {
  KORVO_CLASSE(TContexteActivation, TContexteActivationDesactivation)
 public:
  TContexteActivation() = default;
  TContexteActivation(TypeEnsembleProtocoles protocoles, bool verifierArchiveSauvegarde, bool verifierEmplacementBase)
      : TContexteActivationDesactivation(protocoles),
        FVerifierEmplacementBase(verifierEmplacementBase),
        FVerifierArchiveSauvegarde(verifierArchiveSauvegarde) {}
  bool FVerifierEmplacementBase = false;
  bool FVerifierArchiveSauvegarde = false;
};

class TContexteDesactivation : public TContexteActivationDesactivation {
  KORVO_CLASSE(TContexteDesactivation, TContexteActivationDesactivation)
 public:
  TContexteDesactivation() = default;
  TContexteDesactivation(TypeEnsembleProtocoles protocoles, bool verifierClients, TypeModeDeconnexionApplicatif motif)
      : TContexteActivationDesactivation(protocoles), FMotif(motif), FVerifierClients(verifierClients) {}
  TypeModeDeconnexionApplicatif FMotif = MDA_ArretFonctionServeur;
  bool FVerifierClients = false;
};

}  // namespace korvo
