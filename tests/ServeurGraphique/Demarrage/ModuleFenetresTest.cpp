// The windows module: a windowed role (Qt's offscreen platform) loads it and its skinned handler tops the message
// stack; the program maps Qt only when windowed; a module that cannot be loaded leaves the role headless.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClePlanningEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "ProcessusEnfant.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Demarrage/I_FabriqueFenetresServeur.h"
#include "ServeurGraphique/Demarrage/ModuleFenetres.h"
#include "platform/BoucleEvenements.h"
#include "serveur/FabriquesBaseServie.h"

// The module is built where the libraries are shared.
#ifdef KORVO_MODULE_FENETRES_ESSAI

namespace korvo {
namespace {

namespace fs = std::filesystem;

// A role whose headless handler records what reaches it; its start shows one message and ends the loop.
class TRoleMessages : public TApplicationZKBase {
  KORVO_CLASSE(TRoleMessages, TApplicationZKBase)
 public:
  explicit TRoleMessages(std::string dossier) : FDossier(std::move(dossier)) {}
  void Demarrer() override {
    TApplicationZKBase::Demarrer();
    AfficherMessageSimple(true, "message", "titre", GenreMessageInformation, BoutonFermer, nullptr, false, false);
    Boucle().Poster([this] { Boucle().DemanderTerminaison(); });
  }
  std::vector<std::string> Lignes;

 protected:
  TRef<IGestionMessageSimple> CreerGestionMessages() override {
    return TRef<IGestionMessageSimple>(
        CreerRef<TGestionMessageSimpleSansAffichage>([this](const std::string& ligne) { Lignes.push_back(ligne); }));
  }
  std::string DossierDonneesBase() override { return FDossier; }

 private:
  std::string FDossier;
};

// Run in a child process (the Qt application lives as long as the process).
TEST(ModuleFenetres, EnfantFenetre) {
  if (!std::getenv("KORVO_ESSAI_MODULE_FENETRES")) GTEST_SKIP() << "the child of ModuleFenetres.RoleFenetre";
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
  setenv("KORVO_MODULE_FENETRES", KORVO_MODULE_FENETRES_ESSAI, 1);
  setenv(VariableFenetresHorsEcran, "1", 1);
  ASSERT_TRUE(RoleFenetre());
  static int argc = 1;
  static char nom[] = "essai";
  static char* argv[] = {nom, nullptr};
  std::string erreur;
  ASSERT_TRUE(ChargerModuleFenetres(argc, argv, erreur)) << erreur;
  TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur();
  ASSERT_TRUE(fenetres);
  // The skin manager of the data server, registered and removed.
  TGestionnaireInvocateursMultiples evenements;
  fenetres->EnregistrerGestionSkin(evenements);
  EXPECT_NE(TSingletonDictionnaireExtensions::FormatterExtensions().find("TGestionSkinZK"), std::string::npos);
  // The served bases' automatic tasks get the skinned wait windows.
  TRef<IFabriqueProgressionBaseServie> progression = GetFabriqueProgressionBaseServie();
  ASSERT_TRUE(progression);
  EXPECT_TRUE(progression->CreerInstanciateurProgression());
  progression = nullptr;
  fenetres->RetirerGestionSkin();
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions().find("TGestionSkinZK"), std::string::npos);
  EXPECT_FALSE(GetFabriqueProgressionBaseServie());
  tests::DossierTemporaire dossier;
  TProprio<TRoleMessages> role = CreerProprio<TRoleMessages>(dossier.Chemin().string());
  role->Run();
  // The skinned handler on top answered; the headless one at the bottom saw nothing.
  EXPECT_TRUE(role->Lignes.empty()) << role->Lignes.front();
  EXPECT_NE(tests::TexteFichier("/proc/self/maps").find("libQt6Widgets"), std::string::npos);
  if (testing::Test::HasFailure()) std::_Exit(1);
  std::_Exit(0);
}

TEST(ModuleFenetres, RoleFenetre) {
  const pid_t pid = tests::RelancerTest("ModuleFenetres.EnfantFenetre", "KORVO_ESSAI_MODULE_FENETRES=1");
  ASSERT_GT(pid, 0);
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << fin.Statut;
}

// The program: headless no Qt library is mapped; offscreen the module and Qt are; a missing module says so and the
// role serves headless.
TEST(ModuleFenetres, LeProgramme) {
  tests::DossierTemporaire dossier;
  const auto cartes = [&](const std::vector<std::pair<const char*, std::string>>& variables, std::string& erreurs) {
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (dossier.Chemin() / "communes").c_str(), 1);
    setenv("KORVO_DOSSIER_EXECUTION", (dossier.Chemin() / "execution").c_str(), 1);
    for (const auto& [nom, valeur] : variables) setenv(nom, valeur.c_str(), 1);
    const fs::path fichierErreurs = dossier.Chemin() / "erreurs.txt";
    fs::remove(fichierErreurs);
    pid_t pid = tests::LancerProgramme(KORVO_PROGRAMME_ZEKORA_SERVEUR, {"-Serveur", kClePlanningEssai}, fichierErreurs);
    for (const auto& [nom, valeur] : variables) unsetenv(nom);
    unsetenv("KORVO_DOSSIER_EXECUTION");
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    std::string carte;
    // Serving: the module, when there is one, is loaded before the role is built and its instance lock taken.
    const fs::path execution = dossier.Chemin() / "execution";
    EXPECT_TRUE(tests::AttendreProgrammePret(
        pid, [&] { return tests::VerrouInstanceTenu(execution, pid); }, std::chrono::seconds(60)));
    if (pid != 0) carte = tests::TexteFichier("/proc/" + std::to_string(pid) + "/maps");
    EXPECT_NE(pid, 0) << tests::TexteFichier(fichierErreurs);
    if (pid != 0) {
      ::kill(pid, SIGTERM);
      const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
      EXPECT_TRUE(fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0)
          << tests::TexteFichier(fichierErreurs);
    }
    erreurs = tests::TexteFichier(fichierErreurs);
    return carte;
  };
  const char* display = std::getenv("DISPLAY");
  const std::string sauve = display ? display : "";
  unsetenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string sauveWayland = wayland ? wayland : "";
  unsetenv("WAYLAND_DISPLAY");
  std::string erreurs;
  const std::string sansAffichage = cartes({}, erreurs);
  EXPECT_EQ(sansAffichage.find("libQt6"), std::string::npos);
  EXPECT_EQ(sansAffichage.find(NomModuleFenetres), std::string::npos);
  const std::string horsEcran = cartes({{VariableFenetresHorsEcran, "1"}}, erreurs);
  EXPECT_NE(horsEcran.find(NomModuleFenetres), std::string::npos) << erreurs;
  EXPECT_NE(horsEcran.find("libQt6Widgets"), std::string::npos) << erreurs;
  const std::string sansModule =
      cartes({{VariableFenetresHorsEcran, "1"}, {"KORVO_MODULE_FENETRES", "/nulle/part/zekora-fenetres.so"}}, erreurs);
  EXPECT_EQ(sansModule.find("libQt6"), std::string::npos);
  EXPECT_NE(erreurs.find("Fenêtres indisponibles, le programme continue sans affichage"), std::string::npos) << erreurs;
  if (display) setenv("DISPLAY", sauve.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", sauveWayland.c_str(), 1);
}

}  // namespace
}  // namespace korvo

#endif  // KORVO_MODULE_FENETRES_ESSAI
