#include "Reglages/OptionsWrapperDebug.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "CmdLine.h"
#include "DossierTemporaire.h"
#include "I_JournalEvenements.h"
#include "OptionsLibrairies.h"

namespace korvo {
namespace {

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  KORVO_CLASSE(TJournauxEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void CreerJournaux() override {}
  void EcrireEvenement(const std::string& c, const std::string& p, const std::string& i, const std::string& d,
                       uint32_t n) override {
    Evenements.push_back(c + "|" + p + "|" + i + "|" + d + "|" + std::to_string(n));
  }
  void DeclarerCategorie(const std::string&, const std::string&, const std::string&, int32_t, bool, uint32_t,
                         uint32_t) override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActif(TypeGenreJournalEvenement, bool) override {}
  TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement) override { return {}; }
  std::string GetNomFichier(TypeGenreJournalEvenement) override { return {}; }
  TStream* GetFluxFichier(TypeGenreJournalEvenement) override { return nullptr; }
  void Afficher(TypeGenreJournalEvenement) override {}
  std::vector<std::string> Evenements;
};

class OptionsDebug : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    TCmdLine::DefinirArguments({"zk", "/svc"});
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
  TRef<TJournauxEssai> FJournaux{Creer<TJournauxEssai>()};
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
  EXPECT_EQ(FJournaux->Evenements[0], "Application|Avertissement|Options modifiées par le fichier " + fichier +
                                          "|PageDebogageServiceWeb = TRUE|1");
}

}  // namespace
}  // namespace korvo
