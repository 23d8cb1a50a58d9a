// The rules of the login dialog without Qt: the last login used (enciphered, for the process), the check of one
// try against the connected-user service and the access rule of the served data server, the loop of three tries
// around a way of asking, and the rights a confirmation of identity asks for. A password is never written to a
// journal or a trace. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/LoginChiffre.h"

namespace korvo {

KORVO_RS(Identification, TitreConnexion, "Connexion à %0:s V%1:s");
KORVO_RS(Identification, TitreConfirmation, "Confirmation du mot de passe");
KORVO_RS(Identification, Incorrect, "Identifiant ou mot de passe incorrect !");
KORVO_RS(Identification, SansProfil, "Cet utilisateur n'est affecté à aucun profil d'utilisation.");
KORVO_RS(Identification, AutorisationsInsuffisantes,
         "Vous n'avez pas les autorisations suffisantes pour activer cette commande.");
KORVO_RS(Identification, AucuneAutorisation, "Vous n'avez aucune autorisation pour ce planning.");
KORVO_RS(Identification, PasAdministrateur, "Vous n'avez pas les autorisations pour administrer un planning.");

// The code of a user who may not reach the served data server (besides those of the authentication).
inline constexpr int32_t kIdentificationSansProfil = 8;
inline constexpr int32_t kEssaisIdentification = 3;

// The last login used, for the life of the process.
TypeLoginChiffre& DernierLoginUtilise();

// One try: the trimmed login and the password enciphered and checked by the connected-user service; on success,
// unless ASansControleAcces, the user must reach the data server this program serves (when it serves one). The
// code (0 success, 3 wrong password, 4 unknown login or no service, 8 no access) and the user's article number
// (0 unless the check succeeded).
int32_t VerifierIdentite(const std::string& ALogin, const std::string& AMotDePasse, bool ASansControleAcces,
                         uint32_t& AUtilisateur);

// What one pass asks: the fields as shown (the password emptied by the dialog), read back when validated.
struct TSaisieIdentification {
  std::string Login;
  std::string MotDePasse;
};
// Asks once; false when given up.
using TSaisirIdentification = std::function<bool(TSaisieIdentification& ASaisie)>;

// Up to three tries. Each pass asks through ASaisir unless AAutoLogin (the fields then are checked as they stand);
// giving up ends at once with 0. An empty login starts the pass again without a try when asked, and is a failed try
// with AAutoLogin (it would loop forever). A failed try shows its message. On success: with AMemoriser the login
// is remembered, the user becomes the connected user, and the answer is its Ident; AUtilisateur its article number.
uint32_t BoucleIdentification(TSaisieIdentification AInitiale, bool ASansControleAcces, bool AMemoriser,
                              bool AAutoLogin, const TSaisirIdentification& ASaisir, uint32_t& AUtilisateur);

// The rights a confirmation asks for, once the user is known: the super user always; AGenre 1 the administration
// of the data server named APlanning (GA_Admin there), 2 a potential administrator, 0 nothing more. A refusal
// shows its message (none for 0 and for a user that cannot be read).
bool DroitsConfirmation(uint32_t AUtilisateur, const std::string& APlanning, uint8_t AGenre);

}  // namespace korvo
