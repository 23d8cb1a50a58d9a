// The windowed launcher on the program: without an argument, offscreen with the windows module, it shows its window
// and searches the controller until it is told to end; a termination signal then tears it down (window, lock, skin
// manager) with status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "DossierTemporaire.h"
#include "ProcessusEnfant.h"
#include "ServeurGraphique/Demarrage/ModuleFenetres.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

#if defined(KORVO_PROGRAMME_ZEKORA_SERVEUR) && defined(KORVO_MODULE_FENETRES_ESSAI)

std::string LireFichierLanceur(const fs::path& chemin) {
  std::ifstream f(chemin);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(LanceurFenetre, SurLeProgramme) {
  tests::DossierTemporaire dossier;
  const std::pair<const char*, fs::path> variables[] = {
      {"HOME", dossier.Chemin() / "home"},
      {"XDG_CONFIG_HOME", dossier.Chemin() / "config"},
      {"XDG_DATA_HOME", dossier.Chemin() / "donnees"},
      {"KORVO_DOSSIER_DONNEES_COMMUNES", dossier.Chemin() / "communes"},
      {"KORVO_DOSSIER_EXECUTION", dossier.Chemin() / "execution"},
  };
  for (const auto& [nom, valeur] : variables) {
    fs::create_directories(valeur);
    setenv(nom, valeur.c_str(), 1);
  }
  setenv(VariableFenetresHorsEcran, "1", 1);
  setenv("KORVO_MODULE_FENETRES", KORVO_MODULE_FENETRES_ESSAI, 1);
  const fs::path erreurs = dossier.Chemin() / "erreurs.txt";
  pid_t pid = tests::LancerProgramme(KORVO_PROGRAMME_ZEKORA_SERVEUR, {}, erreurs);
  unsetenv("KORVO_MODULE_FENETRES");
  unsetenv(VariableFenetresHorsEcran);
  for (const auto& [nom, valeur] : variables) unsetenv(nom);
  ASSERT_GT(pid, 0);
  // Still running a while later, its window's module and Qt mapped (it used to end at once with status 1).
  std::string carte;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < fin) {
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, WNOHANG), 0) << "ended: " << statut << "\n" << LireFichierLanceur(erreurs);
    carte = LireFichierLanceur("/proc/" + std::to_string(pid) + "/maps");
    if (carte.find("libQt6Widgets") != std::string::npos && carte.find(NomModuleFenetres) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_NE(carte.find("libQt6Widgets"), std::string::npos);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, WNOHANG), 0) << LireFichierLanceur(erreurs);
  ::kill(pid, SIGTERM);
  const tests::TFinEnfant termine = tests::AttendreEnfant(pid);
  ASSERT_TRUE(termine.Fini) << termine.Message;
  EXPECT_TRUE(WIFEXITED(termine.Statut) && WEXITSTATUS(termine.Statut) == 0) << termine.Statut << "\n"
                                                                             << LireFichierLanceur(erreurs);
}

#endif

}  // namespace
}  // namespace korvo
