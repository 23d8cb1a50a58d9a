// The bodies of IDENTIFICATION, LOGIN and DELOGIN and of their answers, the answer codes and login modes with their
// texts, and the credentials as they travel (the bytes and comparison mode of a login or password in its stored
// form: logins in the reversible form, passwords in the reversible form 0 that the server verifies against its
// verifier).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/TypesServeur.h"
#include "serialisation/ChainesCourtes.h"

namespace korvo {

// The answer to IDENTIFICATION.
enum TypeResultatIdentification : uint8_t {
  IdentificationOk,
  IdentificationApplicationRefusee,
  IdentificationVersionRefusee,
  IdentificationGenreProcessRefuse,
  IdentificationAdresseRefusee,
};
inline constexpr uint8_t kDernierResultatIdentification = IdentificationAdresseRefusee;

// The answer to LOGIN. A remote client gets MotDePasseIncorrect for LoginInconnu (the events keep the cause).
enum TypeResultatReponseLogin : uint8_t {
  LoginOk,
  LoginRefuse,
  ConnexionNonAutorisee,
  MotDePasseIncorrect,
  LoginInconnu,
  LoginSansAffectation,
  LoginDejaConnecte,
  LimiteJetonsAtteinte,
  ControleurInjoignable,
  AdresseInterdite,
};
inline constexpr uint8_t kDernierResultatLogin = AdresseInterdite;

enum TypeModeLogin : uint8_t {
  ML_Modification,
  ML_ModificationRestreinte,
  ML_Consultation,
  ML_Invite,
  ML_Administrateur,
  ML_Automatique,
};
inline constexpr uint8_t kDernierModeLogin = ML_Automatique;

KORVO_RS(OrdresIdentificationLogin, LoginOk, "Login accepté");
KORVO_RS(OrdresIdentificationLogin, LoginRefuse, "Login refusé");
KORVO_RS(OrdresIdentificationLogin, ConnexionNonAutorisee, "Connexion non autorisée pour ce groupe d'utilisateurs");
KORVO_RS(OrdresIdentificationLogin, MotDePasseIncorrect, "Mot de passe incorrect");
KORVO_RS(OrdresIdentificationLogin, LoginInconnu, "Login inconnu");
KORVO_RS(OrdresIdentificationLogin, LoginSansAffectation, "L'utilisateur n'est pas affecté à ce planning");
KORVO_RS(OrdresIdentificationLogin, LoginDejaConnecte, "Un utilisateur est déjà connecté sur cette connexion");
KORVO_RS(OrdresIdentificationLogin, LimiteJetonsAtteinte, "Le nombre maximal de connexions est atteint");
KORVO_RS(OrdresIdentificationLogin, ControleurInjoignable, "Le contrôleur ne répond pas");
KORVO_RS(OrdresIdentificationLogin, AdresseInterdite, "Connexion interdite depuis cette adresse");
KORVO_RS(OrdresIdentificationLogin, AdresseRefuseePendant,
         "Trop d'échecs : le serveur refuse les connexions de cette adresse pendant %d s");
KORVO_RS(OrdresIdentificationLogin, CodeInconnu, "Code de réponse inconnu (%d)");
KORVO_RS(OrdresIdentificationLogin, IdentificationOk, "Identification acceptée");
KORVO_RS(OrdresIdentificationLogin, ApplicationRefusee, "Application non reconnue");
KORVO_RS(OrdresIdentificationLogin, VersionRefusee, "Version incompatible");
KORVO_RS(OrdresIdentificationLogin, GenreProcessRefuse, "Type de programme non autorisé");
KORVO_RS(OrdresIdentificationLogin, AdresseRefusee, "Adresse ou poste refusé");
KORVO_RS(OrdresIdentificationLogin, ModeModification, "modification");
KORVO_RS(OrdresIdentificationLogin, ModeModificationRestreinte, "modification restreinte");
KORVO_RS(OrdresIdentificationLogin, ModeConsultation, "consultation");
KORVO_RS(OrdresIdentificationLogin, ModeInvite, "invité");
KORVO_RS(OrdresIdentificationLogin, ModeAdministrateur, "administrateur");
KORVO_RS(OrdresIdentificationLogin, ModeAutomatique, "automatique");
KORVO_RS(OrdresIdentificationLogin, ModeInconnu, "inconnu (%d)");

// The text of a login answer code (also of a code out of range).
std::string TexteResultatLogin(uint8_t code);
// The text of an identification answer code.
std::string TexteResultatIdentification(uint8_t code);
// The text of a login mode.
std::string TexteModeLogin(uint8_t mode);

struct TypePaireCredentiels {
  TypeCredentiel Login;
  TypeCredentiel MotDePasse;
  bool EstVide() const { return Login.EstVide() && MotDePasse.EstVide(); }
  friend bool operator==(const TypePaireCredentiels&, const TypePaireCredentiels&) = default;
};
// The reversible forms of a clear login (comparison mode 1) and of a clear password (form byte 0, mode 0); an
// empty text gives an empty credential.
TypeCredentiel CredentielLogin(std::string_view clair);
TypeCredentiel CredentielMotDePasse(std::string_view clair);
// The clear login of a reversible form; false when the bytes do not decipher.
bool TexteCredentielLogin(const TypeCredentiel& credentiel, std::string& clair);

// The largest texts and credentials that the readers accept.
inline constexpr uint32_t kTailleMaxNomIdentification = 255;
inline constexpr uint32_t kTailleMaxNomBase = 1024;
inline constexpr uint32_t kTailleMaxCredentiel = 1024;

// IDENTIFICATION, the client's first order after PRESENTATION.
struct TypeOrdreIdentification {
  TypeGenreProcess GenreProcess = GP_Client;
  TypeNetVersion Version;
  std::string NomApplication;
  std::string NomMachine;
  TypeGenreBaseDemandee GenreBase = GBD_Nul;
  std::string NomBase;
  // A machine or service credential (may be empty).
  TypeCredentiel CredentielMachine;
};
struct TypeReponseIdentification {
  TypeResultatIdentification Code = IdentificationOk;
};
// LOGIN: pair 1 is a machine or service credential (may be empty), pair 2 the user's login and password.
struct TypeOrdreLogin {
  TypeModeLogin Mode = ML_Modification;
  TypePaireCredentiels Paire1;
  TypePaireCredentiels Paire2;
};
struct TypeReponseLogin {
  TypeResultatReponseLogin Code = LoginRefuse;
  TypeStatutConnection Statut = NonAutorise;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentConnexionServeur = 0;
  // A refusal after which the server refuses the client's address (its black list): for how many seconds. Written
  // after the other fields only when not 0, so that a reader that ignores trailing bytes is not affected.
  uint32_t DureeRefusSecondes = 0;
};

std::vector<uint8_t> EcrireIdentification(const TypeOrdreIdentification& ordre);
std::vector<uint8_t> EcrireReponseIdentification(const TypeReponseIdentification& reponse);
std::vector<uint8_t> EcrireLogin(const TypeOrdreLogin& ordre);
std::vector<uint8_t> EcrireReponseLogin(const TypeReponseLogin& reponse);
// False on a body that is short, holds a value out of range, or a text or credential past its limit; bytes past
// the known fields are ignored.
bool LireIdentification(std::span<const uint8_t> corps, TypeOrdreIdentification& ordre);
bool LireReponseIdentification(std::span<const uint8_t> corps, TypeReponseIdentification& reponse);
bool LireLogin(std::span<const uint8_t> corps, TypeOrdreLogin& ordre);
bool LireReponseLogin(std::span<const uint8_t> corps, TypeReponseLogin& reponse);

}  // namespace korvo
