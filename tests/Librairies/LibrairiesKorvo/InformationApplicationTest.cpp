#include "Librairies/LibrairiesKorvo/InformationApplication.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DossierTemporaire.h"

namespace korvo {
namespace {

class InformationApplication : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier / "communes").c_str(), 1);
    setenv("KORVO_DOSSIER_DONNEES", (FDossier / "utilisateur").c_str(), 1);
    std::filesystem::create_directory(FDossier / "tmp");
    setenv("TMPDIR", (FDossier / "tmp").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    unsetenv("KORVO_DOSSIER_DONNEES");
    unsetenv("TMPDIR");
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(InformationApplication, CompositionDesDossiers) {
  TRef<IInformationApplication> info(
      CreerRef<TInformationApplication>(TypeVersion::Create({7, 0, 3}, "ZkServeur"), "Zekora"));
  const std::string d = FDossier.Chemin().string();
  struct TCas {
    int32_t Racine, Profondeur;
    uint32_t Options;
    const char* Fichier;
    std::string Attendu;
  };
  const TCas cas[] = {
      {0, 0, 0, "", d + "/communes/"},
      {0, 1, 0, "", d + "/communes/Zekora/"},
      {1, 3, 0, "", d + "/utilisateur/Zekora/ZkServeur/7/"},
      {0, 4, 3, "", d + "/communes/Zekora/ZkServeur/7/VERSION 7.0 (7.0.3)/"},
      // The temporary root is the program's private folder.
      {2, 1, 1, "a.txt", d + "/tmp/Korvo-" + std::to_string(::geteuid()) + "/Zekora/a.txt"},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(info->GetRepertoire(c.Racine, c.Profondeur, c.Options, c.Fichier), c.Attendu);
    if (c.Options & OptionRepertoireCreer) {
      const std::filesystem::path dossier =
          c.Fichier[0] ? std::filesystem::path(c.Attendu).parent_path() : std::filesystem::path(c.Attendu);
      EXPECT_TRUE(std::filesystem::is_directory(dossier)) << c.Attendu;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(d + "/utilisateur")) << "created only when asked";
}

TEST_F(InformationApplication, DossierDeDonnees) {
  TRef<IInformationApplication> info(CreerRef<TInformationApplication>(TypeVersion::Create({1}, "Essai"), "Zekora"));
  EXPECT_EQ(info->GetRepertoireDonnees(), "");
  const std::string dossier = (FDossier / "donnees" / "base").string();
  info->SetRepertoireDonnees(dossier);
  EXPECT_EQ(info->GetRepertoireDonnees(), dossier);
  EXPECT_TRUE(std::filesystem::is_directory(dossier));
}

}  // namespace
}  // namespace korvo
