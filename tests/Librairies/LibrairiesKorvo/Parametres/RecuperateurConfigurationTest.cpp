#include "Librairies/LibrairiesKorvo/Parametres/RecuperateurConfiguration.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"

namespace korvo {
namespace {

class RecuperateurConfiguration : public testing::Test {
 protected:
  void SetUp() override { setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier / "communes").c_str(), 1); }
  void TearDown() override { unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES"); }
  static TRef<TRecuperateurConfiguration> Recuperateur(std::vector<uint8_t> version) {
    TRef<IInformationApplication> info(
        CreerRef<TInformationApplication>(TypeVersion::Create(version, "ZkServeur"), "Zekora"));
    return CreerRef<TRecuperateurConfiguration>(info.get());
  }
  static void Ecrire(const std::filesystem::path& chemin, const std::string& texte) {
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin) << texte;
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(RecuperateurConfiguration, NomsDesModeles) {
  EXPECT_EQ(TRecuperateurConfiguration::NomModele(TypeVersion::Create({8, 1}, "")), "8- 1.mxcfg");
  EXPECT_EQ(TRecuperateurConfiguration::NomModele(TypeVersion::Create({8, 12, 3}, "")), "8-12.mxcfg");
  auto r = Recuperateur({8, 1, 5});
  EXPECT_EQ(r->RepertoireModeles(), (FDossier / "communes/Zekora/ZkServeur/TOUTES VERSIONS/Modeles").string());
  EXPECT_EQ(r->NomFichierModele(), r->RepertoireModeles() + "/8- 1.mxcfg");
}

TEST_F(RecuperateurConfiguration, LeModeleLePlusRecentStrictementAnterieur) {
  auto r = Recuperateur({8, 1, 5});
  const std::filesystem::path d = r->RepertoireModeles();
  for (const char* nom :
       {"7- 4.mxcfg", "8- 0.mxcfg", "8- 1.mxcfg", "9- 0.mxcfg", "sans tiret.mxcfg", "8-x.mxcfg", "8- 0.txt"})
    Ecrire(d / nom, "<ROOT/>");
  std::filesystem::create_directories(d / "8- 0b.mxcfg");
  std::string fichier;
  ASSERT_TRUE(r->ChercherModele(fichier));
  EXPECT_EQ(fichier, (d / "8- 0.mxcfg").string());
  EXPECT_TRUE(r->ChargerModele());

  auto premier = Recuperateur({7, 4});
  EXPECT_FALSE(premier->ChercherModele(fichier));
}

TEST_F(RecuperateurConfiguration, RacineInvalideOuFichierIllisible) {
  auto r = Recuperateur({8, 2});
  Ecrire(std::filesystem::path(r->RepertoireModeles()) / "8- 1.mxcfg", "<AUTRE/>");
  EXPECT_FALSE(r->ChargerModele());
  Ecrire(std::filesystem::path(r->RepertoireModeles()) / "8- 1.mxcfg", "<ROOT>");
  EXPECT_FALSE(r->ChargerModele());
}

TEST_F(RecuperateurConfiguration, AnciensModelesDeplaces) {
  Ecrire(FDossier / "communes/Zekora/ZkServeur/7- 0.mxcfg", "<ROOT/>");
  auto r = Recuperateur({8, 0});
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(r->RepertoireModeles()) / "7- 0.mxcfg"));
  EXPECT_FALSE(std::filesystem::exists(FDossier / "communes/Zekora/ZkServeur/7- 0.mxcfg"));
}

TEST_F(RecuperateurConfiguration, UneNouvelleVersionRecupereLesReglagesDeLaPrecedente) {
  {
    auto r = Recuperateur({8, 1});
    TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(
        (FDossier / "v81").string(), r.get(), TypeVersion::Create({8, 1}, ""), "Zk.xcfg"));
    TNoeudXml section;
    p->EcrireSectionParametres("Reglage", 3, section, true);
    section.SetTexte("valeur");
    ASSERT_TRUE(p->EnregistrerParametres());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(r->RepertoireModeles()) / "8- 1.mxcfg"));
  }
  auto r = Recuperateur({8, 2});
  TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(
      (FDossier / "v82").string(), r.get(), TypeVersion::Create({8, 2}, ""), "Zk.xcfg"));
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  ASSERT_TRUE(p->LireSectionParametres("Reglage", section, version, depuisModele));
  EXPECT_TRUE(depuisModele);
  EXPECT_EQ(version, 3);
  EXPECT_EQ(section.Texte(), "valeur");
  EXPECT_FALSE(p->LireSectionParametres("Absente", section, version, depuisModele));
}

}  // namespace
}  // namespace korvo
