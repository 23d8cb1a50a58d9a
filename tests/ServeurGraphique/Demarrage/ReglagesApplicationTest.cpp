// Two small settings of the shell: the print engine's debugging options, off without their override file and on from
// it, and the automatic-update switch over the session value "MAJ Automatique".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"
#include "ServeurGraphique/Demarrage/BasculeMAJAutomatique.h"
#include "planning/impression/SupOptionsApplicationImpression.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class ReglagesApplication : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1);
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    InitialiserRegistre(TypeVersion::Create({24, 1, 3}, "ZkServeur"));
    // As a service the override file is applied without asking, once the machine allows developer options.
    TCmdLine::DefinirArguments({"zekora-serveur", "-svc"});
  }
  void TearDown() override {
    SetChangementMAJAutomatique({});
    TCmdLine::DefinirArguments({"zekora-serveur"});
    unsetenv("KORVO_DOSSIER_CONFIGURATION");
    unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
    OptionsImpressionZK() = TypeOptionsImpressionZK{};
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(ReglagesApplication, OptionsImpressionParFichier) {
  OptionsImpressionZK() = TypeOptionsImpressionZK{true, true};
  TOptionsWrapperImpressionZK options;
  EXPECT_EQ(options.NomOptions(), "Options ZK Impression");
  EXPECT_EQ(fs::path(options.FichierSauvegarde()).filename(), "Options ZK Impression_POD.xml");
  ASSERT_FALSE(fs::exists(options.FichierSauvegarde()));
  // Without a file both stay off, whatever they were.
  EXPECT_TRUE(InitialiserOptionsImpressionZK().empty());
  EXPECT_FALSE(OptionsImpressionZK().TraceCadre);
  EXPECT_FALSE(OptionsImpressionZK().ReinitialisationParametres);
  // A file written with both on switches both on at the next start.
  OptionsImpressionZK() = TypeOptionsImpressionZK{true, true};
  options.Initialiser();
  options.ToFile();
  ASSERT_TRUE(fs::exists(options.FichierSauvegarde()));
  EXPECT_EQ(options.GetNbOptions(), 2);
  const std::set<std::string> descriptions{options.GetStrDescription(0), options.GetStrDescription(1)};
  EXPECT_EQ(descriptions, (std::set<std::string>{"Réinitialise parametres à chaque ouverture de fiche d'impression",
                                                 "trace les cadres d'impression"}));
  // A service reads it only where the machine allows developer options.
  OptionsImpressionZK() = TypeOptionsImpressionZK{};
  EXPECT_TRUE(InitialiserOptionsImpressionZK().empty());
  EXPECT_FALSE(OptionsImpressionZK().TraceCadre);
  TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, "1");
  EXPECT_EQ(InitialiserOptionsImpressionZK().size(), 2u);
  EXPECT_TRUE(OptionsImpressionZK().TraceCadre);
  EXPECT_TRUE(OptionsImpressionZK().ReinitialisationParametres);
}

TEST_F(ReglagesApplication, BasculeMiseAJourAutomatique) {
  std::vector<bool> notifies;
  SetChangementMAJAutomatique([&](bool valeur) { notifies.push_back(valeur); });
  for (const char* initiale : {static_cast<const char*>(nullptr), ""}) {
    if (initiale) EcrireValeurSession(ValeurSessionMAJAutomatique, initiale);
    // Absent or empty: on; a toggle writes "0", then "1".
    EXPECT_TRUE(LireMAJAutomatique());
    EXPECT_FALSE(BasculerMAJAutomatique());
    EXPECT_EQ(LireValeurSession(ValeurSessionMAJAutomatique), "0");
    EXPECT_TRUE(BasculerMAJAutomatique());
    EXPECT_EQ(LireValeurSession(ValeurSessionMAJAutomatique), "1");
  }
  EXPECT_EQ(notifies, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace korvo
