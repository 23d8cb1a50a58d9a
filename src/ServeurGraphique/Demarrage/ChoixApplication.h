// The choice of role from the command line (TCmdLine): the table of roles (exact, case-sensitive first argument),
// the check of the planning key given after "-Serveur", ChoisirApplication and the role's exit code.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "CommunProduits/ConfigAdmin/ParamInstallationHebergee.h"
#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ChoixApplication, CleInvalide, "Clé de planning invalide : %s");

inline constexpr const char* CommutateurServeur = "Serveur";
// The exit status of a process whose planning key is refused.
inline constexpr int32_t CodeSortieCleInvalide = 2;

enum class TypeRoleApplication : uint8_t {
  ConfigAdminWindows,    // "CONFIG_ADMIN_WINDOWS" <CAW1 line>
  InstallationHebergee,  // "INSTALLATION_HB" <CIHB1 line>
  ServeurDonnees,        // any other first argument
  Lanceur,               // no argument, or "LANCEUR" <verb>
};

// The role the first argument calls for.
TypeRoleApplication ChoisirRole();

// The key given after "-Serveur" (empty when absent); false, with the message "Clé de planning invalide : …" in
// AErreur, when it is neither empty nor a braced GUID.
bool VerifierCleServeurLigneCommande(std::string& AErreur);

// The hosted installation's request read from its CIHB1 line (its reading errors raised); "appel incorrect" for an
// action other than GAIH_Aucune without a key.
TypeParamInstallationHebergee LireParamInstallationHebergeeVerifie(const std::string& ALigne);

// Creates the object of the role the command line calls for; the hosted installation reads its CIHB1 line and
// raises "appel incorrect" for an action without a key (nothing created then), then builds the data server's
// information, service parameters (without a user base) and execution context for that key. The object becomes
// the running application when none is set (then owned by it, freed at the end of the process) and is answered;
// when another is already running it does not replace it and ANonRetenue owns it.
TApplicationKorvo* ChoisirApplication(TProprio<TApplicationKorvo>& ANonRetenue);

// The exit code the role set (0 for a role that sets none).
int32_t CodeSortieApplication(TApplicationKorvo& AApplication);

}  // namespace korvo
