// The records of the user base (users, user groups, data servers with their publication settings and token
// counts, secondary servers, assignments of users to groups per data server) and their enumerations. The token
// kinds and counts are the server's (bases/TypesServeur.h).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/TypesServeur.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "serialisation/InfoType.h"

namespace korvo {

enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
BOOST_DESCRIBE_ENUM(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
BOOST_DESCRIBE_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

// The business client kinds (the timetabling client is GCM_VESK).
enum TypeGenreClientMetier : uint8_t { GCM_VESK, GCM_VIESCOLAIRE };
BOOST_DESCRIBE_ENUM(TypeGenreClientMetier, GCM_VESK, GCM_VIESCOLAIRE)

using TypeConnexionAutoriseeGenreClientMetier = TTableauEnum<TypeGenreClientMetier, bool>;
// One rights array per client kind (the planning rights: the first 32 bytes of GCM_VESK's).
using TypeDroitsGenreClientMetier = TTableauEnum<TypeGenreClientMetier, std::vector<uint8_t>>;

enum TypeEtatServeur : uint8_t { ES_Arrete, ES_Lance, ES_EnService };
BOOST_DESCRIBE_ENUM(TypeEtatServeur, ES_Arrete, ES_Lance, ES_EnService)

enum TypeGenreServeurSecondaire : uint8_t { GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais };
BOOST_DESCRIBE_ENUM(TypeGenreServeurSecondaire, GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais)

// Ports are texts (a name or a number); an empty listening address means every address.
struct TypeParametresPublication {
  std::string AdresseIPEcoute;
  std::string PortTcpEcoute;
  std::string AdresseIPEcouteAdmin;
  std::string PortTcpAdmin;
  bool Chiffre = false;
  std::string Racine;
  std::vector<std::string> AdressesIPLocale;
  std::string NomMachineLocal;  // the machine where the server last ran
  std::string AdressePublique;
  std::string PortTcpPublic;
  TDateTime DateDerniereUtilisation;
  friend bool operator==(const TypeParametresPublication&, const TypeParametresPublication&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresPublication, (),
                      (AdresseIPEcoute, PortTcpEcoute, AdresseIPEcouteAdmin, PortTcpAdmin, Chiffre, Racine,
                       AdressesIPLocale, NomMachineLocal, AdressePublique, PortTcpPublic, DateDerniereUtilisation))

struct TypeServeurDonnees {
  uint32_t Ident = 0;
  std::string GUID;  // the key given after -Serveur
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  TypeNbJetons NbUtilisateursLogues;
  friend bool operator==(const TypeServeurDonnees&, const TypeServeurDonnees&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeServeurDonnees, (),
                      (Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication, Etat,
                       NbUtilisateursLogues))

struct TypeServeurSecondaire {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  uint32_t NumeroServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  friend bool operator==(const TypeServeurSecondaire&, const TypeServeurSecondaire&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeServeurSecondaire, (),
                      (Ident, GUID, NomPublie, Genre, NumeroServeurDonnees, ParametresPublication, Etat))

struct TypeUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  bool MDPModifiable = true;
  bool AdminPotentiel = false;
  std::string Email;
  std::string NumTelephoneFixe;
  std::string NumTelephonePortable;
  std::string IdentifiantLDAP;
  std::string IdentifiantCAS;
  uint32_t NumeroSorelo = 0;
  bool Synchronise = false;
  friend bool operator==(const TypeUtilisateur&, const TypeUtilisateur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeUtilisateur, (),
                      (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse, MDPModifiable,
                       AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS,
                       NumeroSorelo, Synchronise))

struct TypeGroupeUtilisateurs {
  uint32_t Ident = 0;
  std::string Nom;
  TypeGenreAutorisation Autorisations = GA_Consult;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
  TypeDroitsGenreClientMetier Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;  // seconds
  bool Synchronise = false;
  uint32_t NumeroSorelo = 0;
  friend bool operator==(const TypeGroupeUtilisateurs&, const TypeGroupeUtilisateurs&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeGroupeUtilisateurs, (),
                      (Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto, DelaiDeconnexion,
                       Synchronise, NumeroSorelo))

// One user's group on one data server.
struct TypeAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t NumeroServeurDonnees = 0;
  uint32_t NumeroGroupeUtilisateurs = 0;
  uint32_t NumeroUtilisateur = 0;
  friend bool operator==(const TypeAffectationUtilisateur&, const TypeAffectationUtilisateur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAffectationUtilisateur, (),
                      (Ident, NumeroServeurDonnees, NumeroGroupeUtilisateurs, NumeroUtilisateur))

}  // namespace korvo
