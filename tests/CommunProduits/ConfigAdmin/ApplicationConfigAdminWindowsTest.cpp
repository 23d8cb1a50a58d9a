// The configuration role without display and LancerConfigAdminWindows: the action run in the role, the line's
// errors shown, and the elevated start through a pkexec double (argv recorded) as nobody.
#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"

#include <gtest/gtest.h>

#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "ConfigAdminEssai.h"
#include "MessagesSimplesEssai.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using tests::LireTexte;

class TApplicationConfigAdminEssai : public TApplicationConfigAdminWindows {
 public:
  using TApplicationConfigAdminWindows::TApplicationConfigAdminWindows;
  TRef<tests::TMessagesSimplesEssai> Messages{CreerRef<tests::TMessagesSimplesEssai>()};

 protected:
  TRef<IGestionMessageSimple> CreerGestionMessages() override { return Messages; }
};

std::vector<std::string> Executer(const std::string& ligne) {
  auto application = Creer<TApplicationConfigAdminEssai>(ligne);
  application->Run();
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
  return application->Messages->Messages;
}

TypeParamConfigAdminWindows CreationServeurA() {
  TypeParamConfigAdminWindows p;
  p.ServiceWindows = {TypeGenreActionServiceWindows::GASW_Creation,
                      "Zekora Serveur A",
                      "KorvoServeurA",
                      "Serveur A",
                      "Planning",
                      "-Serveur {6F9619FF-8B86-D011-B42D-00C04FC964FF}",
                      "",
                      "",
                      {}};
  return p;
}

TEST(ApplicationConfigAdminWindows, LeRoleSansAffichageExecuteLActionEtSeTermine) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  tests::DossierTemporaire dossier;
  tests::SystemctlDouble systemctl(dossier.Chemin());
  EXPECT_EQ(Executer(EcrireParamConfigAdminWindows(CreationServeurA())),
            std::vector<std::string>{
                "Au prochain démarrage de l'ordinateur Zekora Serveur A sera exécuté comme un service Windows."});
  EXPECT_NE(LireTexte(systemctl.Unites() / "KorvoServeurA.service").find("Description=Korvo - Serveur A"),
            std::string::npos);
  EXPECT_EQ(GetPileGestionMessageSimple(), nullptr) << "the role's message stack is removed at its end";
  // The same creation again fails; in silent mode nothing is said.
  EXPECT_EQ(Executer(EcrireParamConfigAdminWindows(CreationServeurA())),
            std::vector<std::string>{"Veuillez renouveler l'opération plus tard."});
  TypeParamConfigAdminWindows silencieux = CreationServeurA();
  silencieux.ModeSilencieux = true;
  EXPECT_TRUE(Executer(EcrireParamConfigAdminWindows(silencieux)).empty());
  // An unknown action performs nothing and asks to try later.
  EXPECT_EQ(Executer("CAW1;0;00;;;;;GASW_Formater;;;;;;;;;"),
            std::vector<std::string>{"Veuillez renouveler l'opération plus tard."});
}

TEST(ApplicationConfigAdminWindows, UneLigneIncorrecteEstMontreeParLeRole) {
  EXPECT_EQ(Executer("CAW1;0;08;;;;;GASW_Aucune;;;;;;;;;"), std::vector<std::string>{"Paramètre incorrect"});
  EXPECT_EQ(Executer("CAW1;0;00;;;;;GASW_Aucune;;;;;;;;;\\"),
            std::vector<std::string>{"Chaîne de caractères tronquée"});
}

// A pkexec double that records its arguments, one a line, and exits with the code in the file "code".
void EcrirePkexec(const fs::path& dossier, int code) {
  fs::create_directories(dossier / "bin");
  tests::EcrireTexte(dossier / "bin" / "pkexec", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                                                     (dossier / "argv").string() + "'; done\nexit " +
                                                     std::to_string(code) + "\n");
  fs::permissions(dossier / "bin" / "pkexec", fs::perms(0755));
}

TEST(LancerConfigAdminWindows, SansRootLeProgrammeRepartParPkexecAvecSonArgv) {
  tests::ExecuterSansDroits([](const fs::path& dossier) {
    EcrirePkexec(dossier, 0);
    tests::VariableEnvironnement chemin("PATH", (dossier / "bin").string() + ":/usr/bin:/bin");
    tests::VariableEnvironnement affichage("DISPLAY", ":99");
    tests::TPileMessagesEssai pile;
    TypeParamConfigAdminWindows p = CreationServeurA();
    p.Titre = "Gestion des services Windows; \"x\"";
    EXPECT_THROW(LancerConfigAdminWindows(nullptr, p), EArgumentException) << "a double quote is refused";
    p.Titre = "Gestion des services Windows; $(id) `id` & |";
    LancerConfigAdminWindows(nullptr, p);
    std::error_code e;
    const std::string programme = fs::read_symlink("/proc/self/exe", e).string();
    EXPECT_EQ(LireTexte(dossier / "argv"),
              programme + "\nCONFIG_ADMIN_WINDOWS\n" + EcrireParamConfigAdminWindows(p) + "\n");
    EXPECT_TRUE(pile.Messages->Messages.empty());
  });
}

TEST(LancerConfigAdminWindows, UneElevationRefuseeOuvreLOutilEnLectureSeule) {
  tests::ExecuterSansDroits([](const fs::path& dossier) {
    EcrirePkexec(dossier, 126);
    tests::VariableEnvironnement chemin("PATH", (dossier / "bin").string() + ":/usr/bin:/bin");
    tests::VariableEnvironnement affichage("DISPLAY", ":99");
    tests::TPileMessagesEssai pile;
    TypeParamConfigAdminWindows p;
    p.Affichages = TousAffichagesConfigAdminWindows;
    LancerConfigAdminWindows(nullptr, p);
    EXPECT_TRUE(fs::exists(dossier / "argv"));
    EXPECT_EQ(pile.Messages->Messages,
              std::vector<std::string>{"Il faut être administrateur Windows pour modifier ces paramètres, vous ne "
                                       "pourrez que les consulter."});
    // Without a display pkexec is not tried.
    fs::remove(dossier / "argv");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    LancerConfigAdminWindows(nullptr, p);
    EXPECT_FALSE(fs::exists(dossier / "argv"));
    EXPECT_EQ(pile.Messages->Messages.size(), 2u);
  });
}

TEST(LancerConfigAdminWindows, UnOutilInstalleEstOuvertEnProcessus) {
  int ouvertures = 0;
  InstallerConfigAdminEnProcessus(
      [&](TObjet*, const TypeParamConfigAdminWindows& p) { ouvertures += p.Titre == "Proxy" ? 1 : 100; });
  TypeParamConfigAdminWindows p;
  p.Titre = "Proxy";
  if (geteuid() == 0) LancerConfigAdminWindows(nullptr, p);
  InstallerConfigAdminEnProcessus({});
  EXPECT_EQ(ouvertures, geteuid() == 0 ? 1 : 0);
}

}  // namespace
}  // namespace korvo
