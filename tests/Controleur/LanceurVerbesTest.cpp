// The launcher's verbs on the program against the controller program: the supervisor logs in from zekora-serveur
// "LANCEUR" (password on the standard input or in the environment), the controller sends it the copy of the user
// base, the verbs list its plannings and are refused by its services where its single-data-server base refuses;
// a wrong password or an unknown login is refused with status 1.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ProcessusControleur.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "VariableEnvironnementEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// The data servers the launcher started (in their own session) for that GUID: SIGTERM, then waited for.
void ArreterServeurDonnees(const std::string& guid) {
  for (const auto& entree : fs::directory_iterator("/proc")) {
    std::ifstream f(entree.path() / "cmdline");
    std::string ligne((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (ligne.find("-Serveur") == std::string::npos || ligne.find(guid) == std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(entree.path().filename().string()));
    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (kill(pid, 0) == 0) kill(pid, SIGKILL);
  }
}

class LanceurVerbes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sortie;
    ASSERT_EQ(FControleur.Commande({"--definir-mot-de-passe-superviseur"}, "Sup3rviseur!\n", sortie), 0);
    ASSERT_TRUE(FControleur.Lancer());
    // The launcher's working folder: where the program, run once without a verb (the usage, status 2), keeps its
    // state trace's folder "Debug".
    std::string usage;
    ASSERT_EQ(ExecuterControleur({"LANCEUR"}, "", usage, KORVO_PROGRAMME_ZEKORA_SERVEUR), 2);
    fs::path dossier;
    for (const auto& entree : fs::recursive_directory_iterator(FDossier.Chemin() / "communes"))
      if (entree.is_directory() && entree.path().filename() == "Debug") dossier = entree.path().parent_path();
    ASSERT_FALSE(dossier.empty());
    TParametresConnexionControleur p;
    p.RechercheUdp = false;
    p.Adresse = "127.0.0.1";
    p.PortTcp = std::to_string(FControleur.PortTcp);
    p.PortUdp = std::to_string(FControleur.PortUdp);
    p.Empreinte = FControleur.Empreinte;
    p.Ecrire(dossier / NomFichierParametresLienControleur);
  }

  // The verb's status; its standard output in `sortie`.
  int Verbe(std::vector<std::string> arguments, const std::string& motDePasse, std::string& sortie,
            const std::string& login = "SPR") {
    arguments.insert(arguments.begin(), "LANCEUR");
    arguments.insert(arguments.end(), {"--login", login});
    return ExecuterControleur(arguments, motDePasse + "\n", sortie, KORVO_PROGRAMME_ZEKORA_SERVEUR);
  }

  DossierTemporaire FDossier;
  VariableEnvironnement FCommunes{"KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier.Chemin() / "communes").string()};
  VariableEnvironnement FConfiguration{"KORVO_DOSSIER_CONFIGURATION", (FDossier.Chemin() / "configuration").string()};
  VariableEnvironnement FDonnees{"KORVO_DOSSIER_DONNEES", (FDossier.Chemin() / "utilisateur").string()};
  VariableEnvironnement FExecution{"KORVO_DOSSIER_EXECUTION", (FDossier.Chemin() / "execution").string()};
  TControleurLance FControleur;
};

TEST_F(LanceurVerbes, SurLeProgramme) {
  std::string sortie;
  // The controller's user base holds its one data server: listed, with its state.
  ASSERT_EQ(Verbe({"lister"}, "Sup3rviseur!", sortie), 0) << FControleur.Erreurs();
  EXPECT_EQ(sortie.rfind(FControleur.NomServeur + "\tPlanning fermé\t", 0), 0u) << sortie;
  // The controller's single-data-server base refuses another planning, and renaming or deleting its own: status 1,
  // the base unchanged.
  EXPECT_EQ(Verbe({"creer", "Démo"}, "Sup3rviseur!", sortie), 1);
  EXPECT_TRUE(sortie.empty()) << sortie;
  EXPECT_EQ(Verbe({"renommer", FControleur.NomServeur, "Démo"}, "Sup3rviseur!", sortie), 1);
  EXPECT_EQ(Verbe({"supprimer", "Absent"}, "Sup3rviseur!", sortie), 1);
  ASSERT_EQ(Verbe({"lister"}, "Sup3rviseur!", sortie), 0);
  EXPECT_EQ(sortie.find("Démo"), std::string::npos) << sortie;
  // Refused logins: status 1, nothing listed.
  EXPECT_EQ(Verbe({"lister"}, "faux", sortie), 1);
  EXPECT_TRUE(sortie.empty());
  EXPECT_EQ(Verbe({"lister"}, "Sup3rviseur!", sortie, "INCONNU"), 1);
  EXPECT_TRUE(sortie.empty());
  // Opening: the data server gets its own credential from the controller, sealed with the connection settings in
  // a private file of its folder, and is started; it logs in with it and the controller marks it launched.
  ASSERT_EQ(Verbe({"ouvrir", FControleur.NomServeur}, "Sup3rviseur!", sortie), 0) << FControleur.Erreurs();
  EXPECT_EQ(sortie, "Planning \"" + FControleur.NomServeur + "\" ouvert.\n");
  fs::path parametres;
  for (const auto& entree : fs::recursive_directory_iterator(FDossier.Chemin() / "communes"))
    if (entree.path().filename() == NomFichierParametresLienControleur &&
        entree.path().parent_path().filename() == FControleur.GUID)
      parametres = entree.path();
  ASSERT_FALSE(parametres.empty());
  EXPECT_EQ(fs::status(parametres).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  std::ifstream lu(parametres);
  std::stringstream texte;
  texte << lu.rdbuf();
  EXPECT_NE(texte.str().find("guid " + FControleur.GUID), std::string::npos) << texte.str();
  EXPECT_NE(texte.str().find("jeton "), std::string::npos);
  EXPECT_EQ(texte.str().find("Sup3rviseur"), std::string::npos);
  bool lance = false;
  for (int i = 0; i < 150 && !lance; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    lance = Verbe({"lister"}, "Sup3rviseur!", sortie) == 0 &&
            sortie.find(FControleur.NomServeur + "\tPlanning fermé") == std::string::npos;
  }
  EXPECT_TRUE(lance) << sortie;
  // Open elsewhere now: neither opened again nor deleted.
  EXPECT_EQ(Verbe({"ouvrir", FControleur.NomServeur}, "Sup3rviseur!", sortie), 1);
  ArreterServeurDonnees(FControleur.GUID);

  // The password through the environment.
  VariableEnvironnement motDePasse("KORVO_MOT_DE_PASSE", "Sup3rviseur!");
  EXPECT_EQ(Verbe({"lister"}, "", sortie), 0);
  EXPECT_NE(sortie.find(FControleur.NomServeur), std::string::npos) << sortie;
}

}  // namespace
}  // namespace korvo::tests
