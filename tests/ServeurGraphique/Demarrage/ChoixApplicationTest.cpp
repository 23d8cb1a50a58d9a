// The choice of role from the command line, the check of the planning key, the running application kept, and the
// program as a process (its exit statuses).
#include "ClePlanningEssai.h"
#include "ServeurGraphique/Demarrage/ChoixApplication.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"
#include "CommunProduits/ConfigAdmin/ApplicationInstallationHebergee.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "ProcessusEnfant.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeLanceur.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/Demarrage.h"
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using R = TypeRoleApplication;

void Arguments(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zekora-serveur");
  TCmdLine::DefinirArguments(std::move(arguments));
}

class ChoixRole : public testing::Test {
 protected:
  void SetUp() override { setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier / "communes").c_str(), 1); }
  void TearDown() override {
    TInstanceApplicationKorvo::Liberer();
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    TCmdLine::DefinirArguments({"zekora-serveur"});
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(ChoixRole, TableDesRoles) {
  struct TCas {
    std::vector<std::string> Arguments;
    R Role;
  };
  const TCas cas[] = {
      {{}, R::Lanceur},
      {{"--", "CONFIG_ADMIN_WINDOWS"}, R::Lanceur},
      {{"LANCEUR", "lister", "--login", "a"}, R::Lanceur},
      {{"LANCEUR"}, R::Lanceur},
      {{"lanceur", "lister"}, R::ServeurDonnees},
      {{"CONFIG_ADMIN_WINDOWS", "CAW1;x"}, R::ConfigAdminWindows},
      {{"CONFIG_ADMIN_WINDOWS"}, R::ConfigAdminWindows},
      {{"config_admin_windows"}, R::ServeurDonnees},
      {{"INSTALLATION_HB", "CIHB1;GAIH_Aucune;;;;"}, R::InstallationHebergee},
      {{"installation_hb"}, R::ServeurDonnees},
      {{"-svc"}, R::ServeurDonnees},
      {{"-Serveur", kClePlanningEssai}, R::ServeurDonnees},
      {{"x", "CONFIG_ADMIN_WINDOWS"}, R::ServeurDonnees},
  };
  for (const TCas& c : cas) {
    Arguments(c.Arguments);
    EXPECT_EQ(ChoisirRole(), c.Role) << (c.Arguments.empty() ? "" : c.Arguments[0]);
  }
}

TEST_F(ChoixRole, CleDePlanning) {
  struct TCas {
    std::vector<std::string> Arguments;
    bool Valide;
  };
  const TCas cas[] = {
      {{}, true},
      {{"-svc"}, true},
      {{"-Serveur"}, true},
      {{"-Serveur", ""}, true},
      {{"-Serveur", kClePlanningEssai, "-svc"}, true},
      {{"/Serveur", kClePlanningEssai}, true},
      {{"-Serveur", "a/../b"}, false},
      {{"/Serveur", "\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\""}, false},
      {{"-svc", "-Serveur", ".."}, false},
      {{"-Serveur", "{6F9619FF-8B86-D011-B42D-00C04FC964F}"}, false},
  };
  for (const TCas& c : cas) {
    Arguments(c.Arguments);
    std::string erreur;
    EXPECT_EQ(VerifierCleServeurLigneCommande(erreur), c.Valide) << testing::PrintToString(c.Arguments);
    if (!c.Valide) EXPECT_EQ(erreur, "Clé de planning invalide : " + c.Arguments.back());
  }
}

TEST_F(ChoixRole, ObjetDuRoleEtInstanceRetenue) {
  Arguments({"-svc"});
  TProprio<TApplicationKorvo> nonRetenue;
  TApplicationKorvo* premiere = ChoisirApplication(nonRetenue);
  EXPECT_NE(dynamic_cast<TApplicationServeurModeServeur*>(premiere), nullptr);
  EXPECT_EQ(TInstanceApplicationKorvo::Instance(), premiere);
  EXPECT_FALSE(nonRetenue);
  EXPECT_EQ(CodeSortieApplication(*premiere), 0);

  // A second object never replaces the first; the caller owns it.
  for (const auto& [arguments, estDuRole] :
       std::vector<std::pair<std::vector<std::string>, bool (*)(TApplicationKorvo*)>>{
           {{}, [](TApplicationKorvo* a) { return dynamic_cast<TApplicationServeurModeLanceur*>(a) != nullptr; }},
           {{"CONFIG_ADMIN_WINDOWS", ""},
            [](TApplicationKorvo* a) { return dynamic_cast<TApplicationConfigAdminWindows*>(a) != nullptr; }},
           {{"INSTALLATION_HB", "CIHB1;GAIH_Aucune;;;;"},
            [](TApplicationKorvo* a) { return dynamic_cast<TApplicationInstallationHebergee*>(a) != nullptr; }},
       }) {
    Arguments(arguments);
    TApplicationKorvo* seconde = ChoisirApplication(nonRetenue);
    EXPECT_TRUE(estDuRole(seconde));
    EXPECT_EQ(nonRetenue.get(), seconde);
    EXPECT_EQ(&GetInstanceApplicationKorvo(), premiere);
    nonRetenue.reset();
  }
}

TEST_F(ChoixRole, InstallationHebergeeSansCle) {
  Arguments({"INSTALLATION_HB", "CIHB1;GAIH_Installation;;;;"});
  TProprio<TApplicationKorvo> nonRetenue;
  try {
    ChoisirApplication(nonRetenue);
    FAIL() << "appel accepté";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "appel incorrect");
  }
  EXPECT_EQ(TInstanceApplicationKorvo::Instance(), nullptr);
  EXPECT_FALSE(nonRetenue);
  // A line that cannot be read raises there, before anything is created.
  Arguments({"INSTALLATION_HB", "CIHB2;x"});
  EXPECT_THROW(ChoisirApplication(nonRetenue), Exception);
  EXPECT_EQ(TInstanceApplicationKorvo::Instance(), nullptr);

  Arguments({"INSTALLATION_HB", std::string("CIHB1;GAIH_Desinstallation;") + kClePlanningEssai + ";;;"});
  auto* installation = dynamic_cast<TApplicationInstallationHebergee*>(ChoisirApplication(nonRetenue));
  ASSERT_NE(installation, nullptr);
  EXPECT_EQ(installation->Param().ConfigInstallationServiceNT.GUID, kClePlanningEssai);
}

// The program as a process: its standard error and exit status.
struct TSortieProgramme {
  int Statut = -1;
  std::string Erreurs;
};

TSortieProgramme Lancer(const std::vector<std::string>& arguments, const fs::path& dossier,
                        const std::string& programme = KORVO_PROGRAMME_ZEKORA_SERVEUR) {
  const fs::path erreurs = dossier / "erreurs.txt";
  fs::remove(erreurs);
  setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (dossier / "communes").c_str(), 1);
  setenv("KORVO_DOSSIER_CONFIGURATION", (dossier / "configuration").c_str(), 1);
  setenv("KORVO_DOSSIER_DONNEES", (dossier / "utilisateur").c_str(), 1);
  setenv("KORVO_DOSSIER_EXECUTION", (dossier / "execution").c_str(), 1);
  const pid_t pid = tests::LancerProgramme(programme, arguments, erreurs);
  unsetenv("KORVO_DOSSIER_CONFIGURATION");
  unsetenv("KORVO_DOSSIER_DONNEES");
  unsetenv("KORVO_DOSSIER_EXECUTION");
  TSortieProgramme sortie;
  if (pid == 0) return sortie;
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  if (fin.Fini && WIFEXITED(fin.Statut)) sortie.Statut = WEXITSTATUS(fin.Statut);
  std::ifstream flux(erreurs);
  std::stringstream texte;
  texte << flux.rdbuf();
  sortie.Erreurs = texte.str();
  return sortie;
}

TEST_F(ChoixRole, LeProgramme) {
  const TSortieProgramme refusee = Lancer({"-Serveur", "a/../b"}, FDossier.Chemin());
  EXPECT_EQ(refusee.Statut, 2);
  EXPECT_EQ(refusee.Erreurs, "Clé de planning invalide : a/../b\n");
  EXPECT_FALSE(fs::exists(FDossier / "communes"));

  const TSortieProgramme appel = Lancer({"INSTALLATION_HB", "CIHB1;GAIH_Installation;;;;"}, FDossier.Chemin());
  EXPECT_EQ(appel.Statut, 1);
  EXPECT_EQ(appel.Erreurs, "appel incorrect\n");

  // The configuration tool without display: an empty line asks for no service action.
  const TSortieProgramme configuration = Lancer({"CONFIG_ADMIN_WINDOWS", ""}, FDossier.Chemin());
  EXPECT_EQ(configuration.Statut, 0) << configuration.Erreurs;

  // The launcher without display and without a verb it can read: the usage, status 2; a password on the command
  // line is refused so.
  const std::string usage = LireChaine(VerbesLanceur_RS_Usage) + "\n";
  struct TCasLanceur {
    std::vector<std::string> Arguments;
    int Statut;
    std::string Erreurs;
  };
  const TCasLanceur lanceur[] = {
      {{}, 2, usage},
      {{"LANCEUR"}, 2, usage},
      {{"LANCEUR", "lister"}, 2, usage},
      {{"LANCEUR", "effacer", "Démo", "--login", "a"}, 2, "Verbe inconnu : \"effacer\".\n" + usage},
      {{"LANCEUR", "lister", "--login", "a", "--mot-de-passe", "x"},
       2,
       LireChaine(VerbesLanceur_RS_MotDePasseInterdit) + "\n" + usage},
  };
  for (const TCasLanceur& c : lanceur) {
    const TSortieProgramme sortie = Lancer(c.Arguments, FDossier.Chemin());
    EXPECT_EQ(sortie.Statut, c.Statut) << testing::PrintToString(c.Arguments);
    EXPECT_EQ(sortie.Erreurs, c.Erreurs) << testing::PrintToString(c.Arguments);
  }
  // The data server serves until it is told to stop; then its status is 0.
  setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier / "communes").c_str(), 1);
  setenv("KORVO_DOSSIER_EXECUTION", (FDossier / "execution").c_str(), 1);
  pid_t serveur = tests::LancerProgramme(KORVO_PROGRAMME_ZEKORA_SERVEUR, {"-Serveur", kClePlanningEssai, "-svc"},
                                         FDossier / "erreurs-serveur.txt");
  unsetenv("KORVO_DOSSIER_EXECUTION");
  // Its instance lock shows it running (a SIGTERM before the program's own start would end it by the default action).
  EXPECT_TRUE(tests::AttendreProgrammePret(
      serveur, [&] { return tests::VerrouInstanceTenu(FDossier / "execution", serveur); }, std::chrono::seconds(60)));
  ASSERT_NE(serveur, 0);
  ::kill(serveur, SIGTERM);
  const tests::TFinEnfant finServeur = tests::AttendreEnfant(serveur);
  EXPECT_TRUE(finServeur.Fini && WIFEXITED(finServeur.Statut) && WEXITSTATUS(finServeur.Statut) == 0);

  // The hosted installation without an action writes the console's port in the data server's own folder (root),
  // or nothing and exit code 50000, of which the process status keeps the low byte.
  const TSortieProgramme hebergee =
      Lancer({"INSTALLATION_HB", std::string("CIHB1;GAIH_Aucune;") + kClePlanningEssai + ";;9000;"}, FDossier.Chemin());
  // The program's edition is the one its initialisations set.
  InitialiserDemarrage();
  const fs::path dossierServeur = FDossier / "communes/Korvo/Zekora/SERVEUR/VERSION 11-0 (2013)" / CodePaysEdition() /
                                  "Plannings" / kClePlanningEssai;
  if (::geteuid() == 0) {
    EXPECT_EQ(hebergee.Statut, 0) << hebergee.Erreurs;
    EXPECT_TRUE(fs::is_directory(dossierServeur));
    if (fs::exists("/usr/bin/setpriv")) {
      const TSortieProgramme sansDroits =
          Lancer({"--reuid=nobody", "--regid=nogroup", "--clear-groups", KORVO_PROGRAMME_ZEKORA_SERVEUR,
                  "INSTALLATION_HB", std::string("CIHB1;GAIH_Aucune;") + kClePlanningEssai + ";;9000;"},
                 FDossier.Chemin(), "/usr/bin/setpriv");
      EXPECT_EQ(sansDroits.Statut, CodeSortieInstallationSansDroits & 0xFF) << sansDroits.Erreurs;
    }
  } else {
    EXPECT_EQ(hebergee.Statut, CodeSortieInstallationSansDroits & 0xFF);
    EXPECT_FALSE(fs::exists(dossierServeur / "zekora-serveur.xcfg"));
  }
}

}  // namespace
}  // namespace korvo
