#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "Librairies/LibrairiesKorvo/Registre.h"

namespace korvo {
namespace {

class OptionsDebug : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    TCmdLine::DefinirArguments({"zk", "/svc"});
    // A service applies override files only where the machine allows it.
    TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, "1");
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FJournaux.get());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
    TCmdLine::DefinirArguments({"zk"});
    ReinitialiserOptionsLibrairies();
    OptionsDebugZK() = TypeOptionsDebugZK::Release();
  }
  tests::DossierTemporaire FDossier;
  TRef<tests::TJournauxEssai> FJournaux = CreerRef<tests::TJournauxEssai>(true);
};

TEST_F(OptionsDebug, ValeursDeDepartSelonLeModeDebug) {
  OptionsLibrairies().debug = true;
  EXPECT_TRUE(InitialiserOptionsDebugZK().empty());
  EXPECT_TRUE(OptionsDebugZK().NumeroCoursDansColonne);
  OptionsLibrairies().debug = false;
  InitialiserOptionsDebugZK();
  EXPECT_FALSE(OptionsDebugZK().NumeroCoursDansColonne);
  EXPECT_TRUE(FJournaux->Evenements.empty());  // no file, nothing to report
}

TEST_F(OptionsDebug, LeChangementEstJournaliseUneFois) {
  const std::string fichier = (FDossier / "Options ZK Debug_POD.xml").string();
  std::ofstream(fichier) << "<Options><Boolean nom=\"PageDebogageServiceWeb\" val=\"-1\"/>"
                            "<Integer nom=\"Timeout résoluteur intégré\" val=\"180\"/></Options>";
  const auto changements = InitialiserOptionsDebugZK();
  EXPECT_EQ(changements, std::vector<std::string>{"PageDebogageServiceWeb = TRUE"});
  EXPECT_TRUE(OptionsDebugZK().PageDebogageServiceWeb);
  ASSERT_EQ(FJournaux->Evenements.size(), 1u);
  const tests::TEvenementJournal& e = FJournaux->Evenements[0];
  EXPECT_EQ(
      e.Categorie + "|" + e.Priorite + "|" + e.Information + "|" + e.Detail + "|" + std::to_string(e.Niveau),
      "Application|Avertissement|Options modifiées par le fichier " + fichier + "|PageDebogageServiceWeb = TRUE|1");
}

TEST_F(OptionsDebug, InterrupteursDesSauvegardes) {
  std::ofstream(FDossier / "Options ZK Debug_POD.xml")
      << "<Options><Boolean nom=\"sauvegardeserveur.enminutes\" val=\"-1\"/>"
         "<Boolean nom=\"tracetacheauto.compactagebase\" val=\"-1\"/></Options>";
  const auto changements = InitialiserOptionsDebugZK();
  EXPECT_EQ(changements,
            (std::vector<std::string>{"sauvegardeserveur.enminutes = TRUE", "tracetacheauto.compactagebase = TRUE"}));
  EXPECT_TRUE(OptionsDebugZK().SauvegardeServeurEnMinutes);
  EXPECT_FALSE(OptionsDebugZK().SauvegardeServeurChangementInterdit);
  EXPECT_TRUE(OptionsDebugZK().TraceTacheAutoCompactageBase);
}

}  // namespace
}  // namespace korvo
