// The server program's test build as the data server of a controller started by the tests (ProcessusControleur.h):
// the controller's user base changed while it is stopped, the data server's credential issued and its link settings
// written into its data folder, the program started with "-Serveur <GUID>" on the common data folder and run-time
// folder given. For the suites' fixture (ProgrammeServeurEssai.h) and the benchmarks; a user defines
// KORVO_PROGRAMME_SERVEUR_ESSAI and KORVO_PROGRAMME_CONTROLEUR.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BaseUtilisateursControleurEssai.h"
#include "Controleur/Controleur.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ProcessusControleur.h"
#include "ProcessusEnfant.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "VariableEnvironnementEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "serveur/BaseUtilisateursLocale.h"

namespace korvo::tests {

// The data folder of the data server of that GUID on the common data folder `communes`, as the program makes it (its
// country's edition is the planning schema's).
inline std::filesystem::path DossierDonneesServeurEssai(const std::filesystem::path& communes,
                                                        const std::string& guid) {
  InitialiserSchemaPlanning();
  VariableEnvironnement variable("KORVO_DOSSIER_DONNEES_COMMUNES", communes.string());
  TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  return std::filesystem::path(CreerContexteExecutionServeurDonnees(information.get(), guid)->GetRepertoirePlannings());
}

// The link settings of the data server of the controller's GUID on the common data folder `communes`, written into
// its data folder: loopback, the controller's ports and fingerprint, `jeton` sealed under the key of `communes`; the
// installation key of this process set to `cleDuProcessus` after (none when empty).
inline void EcrireLienServeurEssai(const TControleurLance& controleur, const std::filesystem::path& communes,
                                   const std::string& jeton, const std::filesystem::path& cleDuProcessus = {}) {
  TParametresConnexionControleur lien;
  lien.RechercheUdp = false;
  lien.Adresse = "127.0.0.1";
  lien.PortTcp = std::to_string(controleur.PortTcp);
  lien.PortUdp = std::to_string(controleur.PortUdp);
  lien.Empreinte = controleur.Empreinte;
  lien.GUID = controleur.GUID;
  const std::filesystem::path dossier = DossierDonneesServeurEssai(communes, controleur.GUID);
  std::filesystem::create_directories(dossier);
  TCleInstallation::DefinirChemin(communes / "Secrets" / "cle-installation");
  lien.SetCredentiel(jeton);
  lien.Ecrire(dossier / NomFichierParametresLienControleur);
  TCleInstallation::DefinirChemin(cleDuProcessus);
}

// The controller's first data server linked to the running controller: a new credential issued, the link settings
// written. Empty, or the failure's text.
inline std::string LierServeurEssai(const TControleurLance& controleur, const std::filesystem::path& communes) {
  const std::string jeton = controleur.EmettreJeton(controleur.GUID);
  if (jeton.empty()) return "jeton de service non émis : " + controleur.Erreurs();
  EcrireLienServeurEssai(controleur, communes, jeton);
  return {};
}

// The test build started as the data server of that GUID on those folders; its standard error in `erreurs` (none
// when empty).
inline pid_t LancerServeurEssai(const std::string& guid, const std::filesystem::path& communes,
                                const std::filesystem::path& execution, const std::vector<std::string>& autres,
                                const std::filesystem::path& erreurs = {}) {
  VariableEnvironnement variableCommunes("KORVO_DOSSIER_DONNEES_COMMUNES", communes.string());
  VariableEnvironnement variableExecution("KORVO_DOSSIER_EXECUTION", execution.string());
  std::vector<std::string> arguments{"-Serveur", guid};
  arguments.insert(arguments.end(), autres.begin(), autres.end());
  return LancerProgramme(KORVO_PROGRAMME_SERVEUR_ESSAI, arguments, erreurs);
}

}  // namespace korvo::tests
