// The data server's system-service commands (create, remove, start, stop, remove every matching service) and its
// proxy settings: each is
// one run of the configuration role, handed a request whose service part is read from the service description, in
// the order of its six operations. Silent requests show nothing; a silent removal still leaves a journal line here,
// since the role reports nothing of it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class IParametresServicesNT;
class TObjet;

KORVO_RS(ConfigAdminServicesWindows, Titre, "Gestion des services Windows");
KORVO_RS(ConfigAdminServicesWindows, SuppressionSilencieuse, "Suppression silencieuse du service système");
KORVO_RS(ConfigAdminServicesWindows, TitreProxy, "Configuration administrateur Windows");

// The request of one service action: the title, the silent flag, the action, the application's name and the six
// values of the description (none read without one).
TypeParamConfigAdminWindows ParamServiceWindows(TypeGenreActionServiceWindows AAction, IParametresServicesNT* AService,
                                                const std::string& ANomApplication, bool ASilencieux);
// The request that removes every service whose display name holds the criterion: the title, the action and the
// criterion only (no page).
TypeParamConfigAdminWindows ParamSuppressionServicesWindows(const std::string& ACritereTitre);

void CreerServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux);
void SupprimerServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux);
void DemarrerServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux);
void ArreterServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux);
void SupprimerServicesWindows(const std::string& ACritereTitre);
// The configuration tool on its proxy page alone, titled by the application.
void ConfigurerProxy(const std::string& ANomApplication);

// The request of the tool showing only its proxy settings page, titled "Configuration administrateur Windows"; and
// its run through the launcher below.
TypeParamConfigAdminWindows ParamConfigurationProxy();
void LancerConfigurationProxy();

// The role's launcher the commands hand their request to, owned by the application's main form; by default
// LancerConfigAdminWindows. Tests install a double (nil: the default again). Main thread, before the calls.
using TLanceurConfigAdminWindows = std::function<void(TObjet* AProprietaire, const TypeParamConfigAdminWindows&)>;
void InstallerLanceurConfigAdminWindows(TLanceurConfigAdminWindows ALanceur);

}  // namespace korvo
