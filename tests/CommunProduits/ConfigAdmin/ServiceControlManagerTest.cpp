// The data servers' systemd units: the unit text against its golden file and systemd-analyze, and every operation
// against a systemctl double first on PATH, with the cases without root run as nobody.
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"

#include <gtest/gtest.h>

#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "ConfigAdminEssai.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

using tests::DossierTemporaire;
using tests::LireTexte;
using tests::SystemctlDouble;
namespace fs = std::filesystem;

TDefinitionServiceKorvo DefinitionServeurA() {
  return {"KorvoServeurA",
          "Serveur A",
          {"systemd-journald"},
          "Serveurs Korvo",
          "-Serveur {6F9619FF-8B86-D011-B42D-00C04FC964FF} \"Mes plannings\" 100% $HOME",
          "Planning du lycée; 100 % des cours",
          "/usr/bin/true",
          "zekora",
          "/var/lib/korvo"};
}

TEST(UniteServiceKorvo, LUniteDUnServeurEgaleSonFichierDeReferenceEtPasseLaVerification) {
  std::string unite;
  ASSERT_TRUE(TServiceControlManager::TexteUnite(DefinitionServeurA(), unite));
  EXPECT_EQ(unite, LireTexte(fs::path(KORVO_DOSSIER_TESTS) / "donnees" / "serveur-a.service"));
  DossierTemporaire dossier;
  tests::EcrireTexte(dossier / "korvo-serveur-a.service", unite);
  const TResultatProgramme r =
      ExecuterProgramme({"systemd-analyze", "verify", (dossier / "korvo-serveur-a.service").string()});
  ASSERT_TRUE(r.Lance) << "systemd-analyze is missing (scripts/install-deps)";
  EXPECT_EQ(r.CodeSortie, 0) << r.Sortie;
}

TEST(UniteServiceKorvo, LesNomsEtTextesQuiNePeuventPasFigurerDansUneUniteSontRefuses) {
  struct Cas {
    const char* Quoi;
    void (*Modifier)(TDefinitionServiceKorvo&);
  };
  for (const Cas& c : {
           Cas{"identifiant avec /", [](TDefinitionServiceKorvo& d) { d.Identifiant = "../etc/x"; }},
           Cas{"identifiant vide", [](TDefinitionServiceKorvo& d) { d.Identifiant.clear(); }},
           Cas{"dépendance avec blanc", [](TDefinitionServiceKorvo& d) { d.Dependances = {"a b"}; }},
           Cas{"titre sur deux lignes", [](TDefinitionServiceKorvo& d) { d.Titre = "A\nExecStartPre=/bin/sh"; }},
           Cas{"description sur deux lignes", [](TDefinitionServiceKorvo& d) { d.Description = "A\n[Service]"; }},
           Cas{"commande sur deux lignes", [](TDefinitionServiceKorvo& d) { d.LigneDeCommande = "-a\r\nUser=root"; }},
           Cas{"compte vide", [](TDefinitionServiceKorvo& d) { d.Compte.clear(); }},
       }) {
    TDefinitionServiceKorvo d = DefinitionServeurA();
    c.Modifier(d);
    std::string unite = "inchangée";
    EXPECT_FALSE(TServiceControlManager::TexteUnite(d, unite)) << c.Quoi;
    EXPECT_EQ(unite, "inchangée") << c.Quoi;
  }
  EXPECT_EQ(TServiceControlManager::CibleGroupe("Serveurs Korvo"), "korvo-serveurs-korvo.target");
  EXPECT_EQ(TServiceControlManager::CibleGroupe("a/../b"), "korvo-a-..-b.target");
  EXPECT_EQ(TServiceControlManager::CibleGroupe(""), "");
}

class ServicesKorvo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root (the cases without root run as nobody)";
    TServiceControlManager::SetPauseApresSuppression(0);
  }
  void TearDown() override { TServiceControlManager::SetPauseApresSuppression(1000); }
  bool Installer(const std::string& id, const std::string& titre, const std::string& groupe = {}) {
    return TServiceControlManager::InstallerServiceNT(id, titre, {"Tcpip", "Afd"}, groupe,
                                                      "-Serveur {6F9619FF-8B86-D011-B42D-00C04FC964FF}", "Planning");
  }
  DossierTemporaire FDossier;
  SystemctlDouble FSystemctl{FDossier.Chemin()};
};

TEST_F(ServicesKorvo, LInstallationEcritLUniteEtLaCibleDuGroupePuisActive) {
  ASSERT_TRUE(Installer("KorvoServeurA", "Serveur A", "Serveurs Korvo"));
  const std::string unite = LireTexte(FSystemctl.Unites() / "KorvoServeurA.service");
  EXPECT_NE(unite.find("Description=Korvo - Serveur A\n"), std::string::npos);
  EXPECT_NE(unite.find("ExecStart=\"/usr/lib/zekora/zekora-serveur\" \"-Serveur\" "
                       "\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\" -svc\n"),
            std::string::npos);
  EXPECT_NE(unite.find("After=Tcpip.service\nAfter=Afd.service\nRequires=Tcpip.service\nRequires=Afd.service\n"),
            std::string::npos);
  EXPECT_NE(LireTexte(FSystemctl.Unites() / "korvo-serveurs-korvo.target").find("[Install]"), std::string::npos);
  EXPECT_EQ(FSystemctl.Appels(), (std::vector<std::string>{"daemon-reload", "enable\tKorvoServeurA.service"}));
  EXPECT_EQ(fs::status(FSystemctl.Unites() / "KorvoServeurA.service").permissions() & fs::perms::all, fs::perms(0644));

  // A second creation of the name fails, leaves the unit as it was, and still writes the missing group target.
  fs::remove(FSystemctl.Unites() / "korvo-serveurs-korvo.target");
  FSystemctl.OublierAppels();
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("KorvoServeurA", "Autre", {}, "Serveurs Korvo", "", ""));
  EXPECT_EQ(LireTexte(FSystemctl.Unites() / "KorvoServeurA.service"), unite);
  EXPECT_TRUE(fs::exists(FSystemctl.Unites() / "korvo-serveurs-korvo.target"));
  EXPECT_TRUE(FSystemctl.Appels().empty());
  // Nothing is left beside the units.
  for (const auto& e : fs::directory_iterator(FSystemctl.Unites()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

TEST_F(ServicesKorvo, LEtatVientDeSystemctlShow) {
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("Absent"), 0u);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("Absent"));
  ASSERT_TRUE(Installer("KorvoServeurA", "Serveur A"));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("KorvoServeurA"), 1u);
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle("KorvoServeurA"));
  for (const auto& [etat, valeur] : std::vector<std::pair<std::string, uint32_t>>{
           {"inactive", 1}, {"failed", 1}, {"activating", 2}, {"deactivating", 3}, {"active", 4}, {"reloading", 5}}) {
    FSystemctl.SetEtat("KorvoServeurA.service", etat);
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("KorvoServeurA"), valeur) << etat;
  }
  EXPECT_EQ(FSystemctl.Appels().back(), "show\t--property=LoadState\t--property=ActiveState\tKorvoServeurA.service");
  FSystemctl.SetEchec(true);
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("KorvoServeurA"), 0u);
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("--help"), 0u);
}

TEST_F(ServicesKorvo, DemarrageArretEtSuppressionPassentParSystemctl) {
  ASSERT_TRUE(Installer("KorvoServeurA", "Serveur A"));
  FSystemctl.OublierAppels();
  EXPECT_TRUE(TServiceControlManager::DemarrerServiceNT("KorvoServeurA"));
  EXPECT_TRUE(TServiceControlManager::StopperServiceNT("KorvoServeurA"));
  EXPECT_TRUE(TServiceControlManager::DesinstallerServiceNT("KorvoServeurA"));
  EXPECT_FALSE(fs::exists(FSystemctl.Unites() / "KorvoServeurA.service"));
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("KorvoServeurA"));
  EXPECT_EQ(FSystemctl.Appels(), (std::vector<std::string>{"start\t--no-block\tKorvoServeurA.service",
                                                           "stop\t--no-block\tKorvoServeurA.service",
                                                           "disable\tKorvoServeurA.service", "daemon-reload"}));
  FSystemctl.SetEchec(true);
  EXPECT_FALSE(TServiceControlManager::DemarrerServiceNT("KorvoServeurA"));
}

TEST_F(ServicesKorvo, LaRechercheParTitreEtParProgramme) {
  ASSERT_TRUE(Installer("KorvoServeurA", "Serveur A"));
  ASSERT_TRUE(Installer("KorvoServeurB", "Serveur B"));
  tests::EcrireTexte(FSystemctl.Unites() / "autre.service",
                     "[Unit]\nDescription=Autre - Serveur A\n[Service]\nExecStart=/usr/lib/zekora/zekora-serveur\n");
  tests::EcrireTexte(
      FSystemctl.Unites() / "nu.service",
      "[Unit]\nDescription=Korvo - Serveur Nu\n[Service]\nExecStart=/USR/lib/zekora/zekora-serveur -svc\n");
  std::vector<std::string> noms, titres;
  EXPECT_TRUE(TServiceControlManager::ChercherServicesKorvo(noms, titres, {}, "Serveur A"));
  EXPECT_EQ(noms, std::vector<std::string>{"KorvoServeurA"});
  EXPECT_EQ(titres, std::vector<std::string>{"Korvo - Serveur A"});
  noms.clear();
  titres.clear();
  EXPECT_FALSE(TServiceControlManager::ChercherServicesKorvo(noms, titres, {}, "serveur a"));
  EXPECT_TRUE(noms.empty());
  // The written ExecStart quotes the program; a bare one matches too, ignoring case.
  EXPECT_TRUE(TServiceControlManager::ChercherServicesKorvo(noms, titres, "/usr/lib/zekora/zekora-serveur", ""));
  EXPECT_EQ(noms, (std::vector<std::string>{"KorvoServeurA", "KorvoServeurB", "nu"}));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceKorvo("Serveur", "/usr/bin/autre"));
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceKorvo());

  TListeServices liste;
  ASSERT_TRUE(liste.Charger());
  EXPECT_EQ(liste.Nombre(), 4);
  EXPECT_EQ(liste.GetService(0), nullptr);
  EXPECT_EQ(liste.GetService(liste.Nombre() + 1), nullptr);
  ASSERT_NE(liste.GetService(1), nullptr);
  EXPECT_EQ(liste.GetService(1)->Nom, "KorvoServeurA");
}

TEST_F(ServicesKorvo, LaSuppressionDesServicesRapporteChacunSelonSonEtat) {
  ASSERT_TRUE(Installer("KorvoServeurA", "Serveur A"));
  ASSERT_TRUE(Installer("KorvoServeurB", "Serveur B"));
  ASSERT_TRUE(Installer("KorvoAutre", "Contrôleur"));
  // B still runs after its unit is gone: systemd keeps it until it stops.
  FSystemctl.SetEtat("KorvoServeurB.service", "active");
  std::string message;
  TServiceControlManager::DesinstallerServicesKorvo("Serveur", message);
  EXPECT_EQ(message,
            "Le service Korvo - Serveur A a été supprimé, il n'est plus enregistré comme service Windows.\r\n"
            "Le service Korvo - Serveur B est lancé ...");
  EXPECT_TRUE(fs::exists(FSystemctl.Unites() / "KorvoAutre.service"));
  EXPECT_FALSE(fs::exists(FSystemctl.Unites() / "KorvoServeurB.service"));
}

TEST(ServicesKorvoSansDroits, RienNEstEcritNiLanceSansRoot) {
  tests::ExecuterSansDroits([](const fs::path& dossier) {
    SystemctlDouble systemctl(dossier);
    tests::TPileMessagesEssai pile;
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("KorvoServeurA", "Serveur A", {}, "Groupe", "", ""));
    ASSERT_EQ(pile.Messages->Messages.size(), 1u);
    EXPECT_EQ(pile.Messages->Messages[0], "Cette opération nécessite les droits d'administrateur (root).");
    EXPECT_FALSE(TServiceControlManager::DemarrerServiceNT("KorvoServeurA"));
    EXPECT_FALSE(TServiceControlManager::StopperServiceNT("KorvoServeurA"));
    EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("KorvoServeurA"));
    EXPECT_TRUE(fs::is_empty(systemctl.Unites()));
    EXPECT_TRUE(systemctl.Appels().empty());
    // Queries need no rights.
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("KorvoServeurA"), 0u);
  });
}

}  // namespace
}  // namespace korvo
