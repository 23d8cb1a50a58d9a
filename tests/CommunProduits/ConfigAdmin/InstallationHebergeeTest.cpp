// The hosted-installation role: its CIHB1 line, the parameters file it writes in the data server's folder, the unit
// it installs through the systemctl double, and nothing written without root (exit code 50000).
#include "CommunProduits/ConfigAdmin/ApplicationInstallationHebergee.h"

#include <gtest/gtest.h>

#include "ConfigAdminEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using tests::LireTexte;
using A = TypeGenreActionInstallationHebergee;

constexpr const char* Cle = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

class TParametresServicesNTEssai : public TObjetInterfacable, public virtual IParametresServicesNT {
  KORVO_CLASSE(TParametresServicesNTEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresServicesNT)
 public:
  TParametresServicesNTEssai() : TObjetInterfacable(true) {}
  std::string GetNomService() override { return "KorvoServeurHeberge"; }
  std::string GetTitreService() override { return "Serveur hébergé"; }
  std::string GetDescriptionService() override { return "Planning hébergé"; }
  std::string GetLigneDeCommande() override { return std::string("-Serveur ") + Cle; }
  std::string GetGroupe() override { return "Korvo"; }
  std::vector<std::string> GetDependances() override { return {}; }
};

TEST(ParamInstallationHebergee, LaLigneCIHB1) {
  TypeParamInstallationHebergee p;
  LireParamInstallationHebergee("CIHB1;GAIH_Aucune;;;9000;", p);
  EXPECT_EQ(p.ConfigInstallationServiceNT.Action, A::GAIH_Aucune);
  EXPECT_EQ(p.ConfigInstallationServiceNT.GUID, "");
  EXPECT_EQ(p.ConfigAdministrationDistance.PortEcoute, "9000");
  TypeParamInstallationHebergee q{{A::GAIH_Desinstallation, Cle}, {"h\\ôte;1", "8081"}};
  const std::string ligne = EcrireParamInstallationHebergee(q);
  EXPECT_EQ(ligne, std::string("CIHB1;GAIH_Desinstallation;") + Cle + ";h\\\\ôte\\;1;8081;");
  LireParamInstallationHebergee(ligne, p);
  EXPECT_EQ(p, q);
  for (const char* refusee : {"CIHB1;GAIH_Aucune;;;", "CIHB1;GAIH_Aucune;;;;;", "CIHB2;GAIH_Aucune;;;;",
                              "CIHB1;GAIH_Formater;;;;", "CIHB1;GAIH_Aucune;;;9000"})
    EXPECT_THROW(LireParamInstallationHebergee(refusee, p), Exception) << refusee;
  EXPECT_THROW(LireParamInstallationHebergee("CIHB1;GAIH_Installation;../../etc;;;", p), EArgumentException);
  q.ConfigInstallationServiceNT.GUID = "Plannings/../x";
  EXPECT_THROW(EcrireParamInstallationHebergee(q), EArgumentException);
}

TEST(ParamInstallationHebergee, SansLigneCEstUneInstallationSurLocalhost8081) {
  auto application = Creer<TApplicationInstallationHebergee>("", "/nulle/part", nullptr, nullptr);
  EXPECT_EQ(application->Param().ConfigInstallationServiceNT.Action, A::GAIH_Installation);
  EXPECT_EQ(application->Param().ConfigInstallationServiceNT.GUID, "");
  EXPECT_EQ(application->Param().ConfigAdministrationDistance.AdresseEcoute, "localhost");
  EXPECT_EQ(application->Param().ConfigAdministrationDistance.PortEcoute, "8081");
}

int32_t Executer(const std::string& ligne, const fs::path& dossier) {
  auto information = CreerRef<TInformationApplication>(TypeVersion::Create({8, 1, 5}, "Zk"), "ZEKORA");
  auto services = CreerRef<TParametresServicesNTEssai>();
  auto application =
      Creer<TApplicationInstallationHebergee>(ligne, dossier.string(), services.get(), information.get());
  application->Run();
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
  EXPECT_EQ(information->GetRepertoireDonnees(), dossier.string());
  EXPECT_EQ(GetParametresServicesNT(), nullptr);
  return application->CodeSortie();
}

std::string FichierParametres(const fs::path& dossier) {
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().extension() == ".xcfg") return LireTexte(e.path());
  return {};
}

TEST(InstallationHebergee, SansActionNiCleLePortSeulEstEcrit) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  tests::DossierTemporaire dossier;
  tests::SystemctlDouble systemctl(dossier.Chemin());
  const fs::path plannings = dossier / "Plannings";
  EXPECT_EQ(Executer("CIHB1;GAIH_Aucune;;;9000;", plannings), 0);
  const std::string texte = FichierParametres(plannings);
  EXPECT_NE(
      texte.find("<ROOT VERSION=\"8.1.5\"><PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE>"
                 "<PORTTCP>9000</PORTTCP></PARAMETRESSERVICEWEBADMIN></ROOT>"),
      std::string::npos)
      << texte;
  EXPECT_TRUE(systemctl.Appels().empty());
  EXPECT_TRUE(fs::is_empty(systemctl.Unites()));
  // An empty port leaves the settings as they are.
  EXPECT_EQ(Executer("CIHB1;GAIH_Aucune;;;;", plannings), 0);
  EXPECT_EQ(FichierParametres(plannings), texte);
}

TEST(InstallationHebergee, LInstallationEcritLePortPuisLUnite) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  tests::DossierTemporaire dossier;
  tests::SystemctlDouble systemctl(dossier.Chemin());
  const fs::path serveur = dossier / "Plannings" / Cle;
  EXPECT_EQ(Executer(std::string("CIHB1;GAIH_Installation;") + Cle + ";localhost;8081;", serveur), 0);
  EXPECT_NE(FichierParametres(serveur).find("<PORTTCP>8081</PORTTCP>"), std::string::npos);
  const std::string unite = LireTexte(systemctl.Unites() / "KorvoServeurHeberge.service");
  EXPECT_NE(unite.find("Description=Korvo - Serveur hébergé\n"), std::string::npos);
  EXPECT_NE(unite.find(std::string("\"-Serveur\" \"") + Cle + "\" -svc\n"), std::string::npos);
  EXPECT_EQ(systemctl.Appels(), (std::vector<std::string>{"daemon-reload", "enable\tKorvoServeurHeberge.service"}));
  systemctl.OublierAppels();
  EXPECT_EQ(Executer(std::string("CIHB1;GAIH_Desinstallation;") + Cle + ";;;", serveur), 0);
  EXPECT_FALSE(fs::exists(systemctl.Unites() / "KorvoServeurHeberge.service"));
}

TEST(InstallationHebergeeSansDroits, RienNEstEcritEtLeCodeEst50000) {
  tests::ExecuterSansDroits([](const fs::path& dossier) {
    tests::SystemctlDouble systemctl(dossier);
    const fs::path serveur = dossier / "Plannings" / Cle;
    fs::create_directories(serveur);
    std::ofstream(serveur / "endommage.xcfg") << "<pas du xml";
    EXPECT_EQ(Executer(std::string("CIHB1;GAIH_Installation;") + Cle + ";localhost;9000;", serveur),
              CodeSortieInstallationSansDroits);
    std::vector<std::string> fichiers;
    for (const auto& e : fs::directory_iterator(serveur)) fichiers.push_back(e.path().filename().string());
    EXPECT_EQ(fichiers, std::vector<std::string>{"endommage.xcfg"});
    EXPECT_TRUE(fs::is_empty(systemctl.Unites()));
    EXPECT_TRUE(systemctl.Appels().empty());
  });
}

}  // namespace
}  // namespace korvo
