// The web console's section of the parameters file, and the parameters file's damaged-file and version rules.
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

TRef<TPersistanceParametresApplicatif> Ouvrir(const fs::path& dossier) {
  return CreerRef<TPersistanceParametresApplicatif>(dossier.string(), nullptr, TypeVersion::Create({8, 1, 5}, "Zk"),
                                                    "ZkServeur.xcfg");
}

TEST(ParametresServiceWebAdmin, SansFichierPuisPortEtAdministrable) {
  tests::DossierTemporaire dossier;
  const fs::path rep = dossier / "Plannings" / "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
  auto web = CreerRef<TParametresServiceWebAdmin>(Ouvrir(rep).get());
  EXPECT_FALSE(web->GetAdministrable());
  EXPECT_EQ(web->GetPortTcp(), "");
  web->SetPortTcp("8081");
  const fs::path fichier = rep / "ZkServeur.xcfg";
  EXPECT_NE(
      Lire(fichier).find("<ROOT VERSION=\"8.1.5\"><PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><PORTTCP>8081</PORTTCP>"
                         "</PARAMETRESSERVICEWEBADMIN></ROOT>"),
      std::string::npos)
      << Lire(fichier);
  web->SetAdministrable(true);
  EXPECT_NE(Lire(fichier).find("<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE>"
                               "<PORTTCP>8081</PORTTCP></PARAMETRESSERVICEWEBADMIN>"),
            std::string::npos)
      << Lire(fichier);
  auto relu = CreerRef<TParametresServiceWebAdmin>(Ouvrir(rep).get());
  EXPECT_TRUE(relu->GetAdministrable());
  EXPECT_EQ(relu->GetPortTcp(), "8081");
  relu->SetAdministrable(false);
  EXPECT_EQ(Lire(fichier).find("ADMINISTRABLE"), std::string::npos);
  relu->SetPortTcp("");
  EXPECT_NE(Lire(fichier).find("<PORTTCP/>"), std::string::npos) << Lire(fichier);
}

TEST(ParametresServiceWebAdmin, LesValeursLues) {
  struct Cas {
    const char* Section;
    bool Administrable;
    const char* Port;
  };
  for (const Cas& c : {Cas{"<ADMINISTRABLE>2</ADMINISTRABLE><PORTTCP>x</PORTTCP>", true, "x"},
                       Cas{"<ADMINISTRABLE>0</ADMINISTRABLE>", false, ""},
                       Cas{"<ADMINISTRABLE>oui</ADMINISTRABLE>", false, ""}, Cas{"<ADMINISTRABLE/>", false, ""}}) {
    tests::DossierTemporaire dossier;
    std::ofstream(dossier / "ZkServeur.xcfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><PARAMETRESSERVICEWEBADMIN>" << c.Section
        << "</PARAMETRESSERVICEWEBADMIN></ROOT>";
    auto web = CreerRef<TParametresServiceWebAdmin>(Ouvrir(dossier.Chemin()).get());
    EXPECT_EQ(web->GetAdministrable(), c.Administrable) << c.Section;
    EXPECT_EQ(web->GetPortTcp(), c.Port) << c.Section;
  }
}

TEST(ParametresApplicatifEndommages, UnFichierIllisibleOuMalRacineEstMisDeCoteJamaisSupprime) {
  for (const char* contenu : {"<ROOT><pas fermé", "<root><PARAMETRESSERVICEWEBADMIN/></root>", "\xff\xfe"}) {
    tests::DossierTemporaire dossier;
    const fs::path fichier = dossier / "ZkServeur.xcfg";
    std::ofstream(fichier, std::ios::binary) << contenu;
    auto p = Ouvrir(dossier.Chemin());
    EXPECT_EQ(p->Racine().Nom(), "ROOT");
    EXPECT_FALSE(fs::exists(fichier)) << contenu;
    EXPECT_EQ(Lire(dossier / "ZkServeur.xcfg.endommage"), contenu);
    // Set aside again after a second damage: one copy, the latest.
    ASSERT_TRUE(p->EnregistrerParametres());
    std::ofstream(fichier, std::ios::binary) << "<autre/>";
    p->Charger();
    EXPECT_EQ(Lire(dossier / "ZkServeur.xcfg.endommage"), "<autre/>");
    EXPECT_EQ(p->Racine().Nom(), "ROOT");
  }
}

TEST(ParametresApplicatifEndommages, SectionSansVersionLueEnVersionUn) {
  tests::DossierTemporaire dossier;
  std::ofstream(dossier / "ZkServeur.xcfg") << "<ROOT><A/><B VERSION=\"x\"/><C VERSION=\"3\"/></ROOT>";
  auto p = Ouvrir(dossier.Chemin());
  for (const auto& [nom, attendue] : std::vector<std::pair<std::string, int32_t>>{{"A", 1}, {"B", 1}, {"C", 3}}) {
    TNoeudXml s;
    int32_t version = 0;
    bool modele = true;
    ASSERT_TRUE(p->LireSectionParametres(nom, s, version, modele));
    EXPECT_EQ(version, attendue) << nom;
    EXPECT_FALSE(modele);
  }
}

}  // namespace
}  // namespace korvo
