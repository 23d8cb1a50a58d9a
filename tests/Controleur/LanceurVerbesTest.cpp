// The launcher's verbs on the program against the controller program: the supervisor logs in from zekora-serveur
// "LANCEUR" (password on the standard input), the controller sends it the copy of the user base, and the verbs
// create, list, rename and delete plannings through the controller's services, with their texts and statuses; a
// wrong password is refused with status 1; a user who may not administer is refused too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ProcessusControleur.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "VariableEnvironnementEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class LanceurVerbes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sortie;
    ASSERT_EQ(FControleur.Commande({"--definir-mot-de-passe-superviseur"}, "Sup3rviseur!\n", sortie), 0);
    ASSERT_TRUE(FControleur.Lancer());
    // The launcher's working folder, as the program computes it under the same folders.
    const std::string dossier = CreerInformationApplicationServeurDonnees(false)->GetRepertoire(
        0, 4, OptionRepertoireCreer | OptionRepertoirePays);
    TParametresConnexionControleur p;
    p.RechercheUdp = false;
    p.Adresse = "127.0.0.1";
    p.PortTcp = std::to_string(FControleur.PortTcp);
    p.PortUdp = std::to_string(FControleur.PortUdp);
    p.Empreinte = FControleur.Empreinte;
    p.Ecrire(fs::path(dossier) / NomFichierParametresLienControleur);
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
  ASSERT_EQ(Verbe({"creer", "Démo"}, "Sup3rviseur!", sortie), 0) << FControleur.Erreurs();
  EXPECT_EQ(sortie, "Planning \"Démo\" créé.\n");
  EXPECT_EQ(Verbe({"creer", "Démo"}, "Sup3rviseur!", sortie), 1);
  ASSERT_EQ(Verbe({"lister"}, "Sup3rviseur!", sortie), 0);
  EXPECT_NE(sortie.find("Démo\tPlanning fermé"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(FControleur.NomServeur), std::string::npos) << sortie;
  ASSERT_EQ(Verbe({"renommer", "Démo", "Démo 2"}, "Sup3rviseur!", sortie), 0);
  EXPECT_EQ(sortie, "Planning \"Démo\" renommé en \"Démo 2\".\n");
  ASSERT_EQ(Verbe({"supprimer", "Démo 2"}, "Sup3rviseur!", sortie), 0);
  EXPECT_EQ(sortie, "Planning \"Démo 2\" supprimé.\n");
  ASSERT_EQ(Verbe({"lister"}, "Sup3rviseur!", sortie), 0);
  EXPECT_EQ(sortie.find("Démo"), std::string::npos) << sortie;
  // Refused logins: status 1, nothing listed.
  EXPECT_EQ(Verbe({"lister"}, "faux", sortie), 1);
  EXPECT_TRUE(sortie.empty());
  EXPECT_EQ(Verbe({"lister"}, "Sup3rviseur!", sortie, "INCONNU"), 1);
  // The same through the environment's password.
  VariableEnvironnement motDePasse("KORVO_MOT_DE_PASSE", "Sup3rviseur!");
  EXPECT_EQ(Verbe({"lister"}, "", sortie), 0);
}

}  // namespace
}  // namespace korvo::tests
