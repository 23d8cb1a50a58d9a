// The folders of the program on XDG base directories, each overridable by an environment variable so tests
// run in a temporary folder.
#pragma once

#include <filesystem>

namespace korvo::plateforme {

// $KORVO_DOSSIER_CONFIGURATION, else $XDG_CONFIG_HOME/korvo, else ~/.config/korvo (per-user settings).
std::filesystem::path DossierConfigurationUtilisateur();
// $KORVO_DOSSIER_DONNEES, else $XDG_DATA_HOME/korvo, else ~/.local/share/korvo (the user's application data).
std::filesystem::path DossierDonneesUtilisateur();
// $KORVO_DOSSIER_DONNEES_COMMUNES, else /var/lib/korvo (the all-users application data).
std::filesystem::path DossierDonneesCommunes();
// $KORVO_DOSSIER_CONFIGURATION_MACHINE, else /etc/korvo (machine-wide settings and stores).
std::filesystem::path DossierConfigurationMachine();
// $TMPDIR, else /tmp.
std::filesystem::path DossierTemporaireSysteme();
// $KORVO_DOSSIER_EXECUTION, else $XDG_RUNTIME_DIR/korvo, else /run/korvo (run-time files: instance locks).
std::filesystem::path DossierExecution();
// The folder of the running executable.
std::filesystem::path DossierProgramme();

}  // namespace korvo::plateforme
