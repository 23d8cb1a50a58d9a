#include "Librairies/LibrairiesKorvo/Journaux/Journaux.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsWindows.h"
#include "platform/SourceEvenementsSysteme.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

struct TEvenementSysteme {
  std::string Source;
  uint16_t Type;
  uint32_t Identifiant;
  std::string Message;
};
std::vector<TEvenementSysteme> gEvenements;

// The system journal's events captured, and its registry key written into a temporary machine tree.
class JournauxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("KORVO_DOSSIER_CONFIGURATION_MACHINE")) FAncienDossier = v;
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", (FDossier / "machine").c_str(), 1);
    gEvenements.clear();
    TEventLogger::SetRapporteur([](const std::string& s, uint16_t t, uint32_t i, const std::string& m) {
      gEvenements.push_back({s, t, i, m});
    });
  }
  void TearDown() override {
    TEventLogger::SetRapporteur(nullptr);
    if (FAncienDossier.empty())
      unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
    else
      setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FAncienDossier.c_str(), 1);
  }
  TRef<TJournaux> Journaux() {
    auto journaux = CreerRef<TJournaux>();
    journaux->CreerJournalHTML(FDossier.Chemin().string(), "", "");
    journaux->SetJournal(TypeGenreJournalEvenement::GJE_Windows, Creer<TJournalEvenementsWindows>().release());
    journaux->DeclarerCategorie("Application", "Application", "", 10, true, 1, 1);
    journaux->DeclarerCategorie("Sécurité", "Sécurité", "", 9, true, 1, 1);
    return journaux;
  }
  std::string LireJournal(TJournaux& journaux) {
    std::ifstream f(journaux.GetNomFichier(TypeGenreJournalEvenement::GJE_HTML), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  tests::DossierTemporaire FDossier;
  std::string FAncienDossier;
};

TEST_F(JournauxTest, EventsReachBothJournals) {
  auto journaux = Journaux();
  journaux->EcrireEvenement("Application", "Avertissement", "info", "détail", 1);
  journaux->EcrireEvenement("Application", "Avertissement", "détaillé", "", 2);
  journaux->EcrireEvenement("Base", "Avertissement", "non déclarée", "", 1);
  ASSERT_EQ(gEvenements.size(), 1u);
  EXPECT_EQ(gEvenements[0].Type, plateforme::EVENTLOG_WARNING_TYPE);
  EXPECT_EQ(gEvenements[0].Identifiant, 10u);
  EXPECT_EQ(gEvenements[0].Message, "Application\r\ninfo\r\ndétail\r\n");
  EXPECT_TRUE(gEvenements[0].Source.ends_with(" "));
  const std::string texte = LireJournal(*journaux);
  EXPECT_NE(texte.find("\"info\""), std::string::npos);
  EXPECT_EQ(texte.find("détaillé"), std::string::npos);
  EXPECT_EQ(texte.find("non déclarée"), std::string::npos);
  EXPECT_EQ(journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML),
            (FDossier / "JournalEvenements" / "Journal.log").string());
  EXPECT_EQ(journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_Windows), "");
  EXPECT_EQ(journaux->GetFluxFichier(TypeGenreJournalEvenement::GJE_Windows), nullptr);
  ASSERT_NE(journaux->GetFluxFichier(TypeGenreJournalEvenement::GJE_HTML), nullptr);
  EXPECT_EQ(journaux->GetFluxFichier(TypeGenreJournalEvenement::GJE_HTML)->GetSize(),
            static_cast<int64_t>(texte.size()));
}

TEST_F(JournauxTest, SwitchedOffSystemJournalStillGetsCategories) {
  auto journaux = Journaux();
  journaux->SetActif(TypeGenreJournalEvenement::GJE_Windows, false);
  journaux->DeclarerCategorie("Import", "Import", "", 7, true, 1, 1);
  journaux->EcrireEvenement("Import", "Informations", "importé", "", 1);
  EXPECT_TRUE(gEvenements.empty());
  EXPECT_NE(LireJournal(*journaux).find("importé"), std::string::npos);
  journaux->SetActif(TypeGenreJournalEvenement::GJE_Windows, true);
  journaux->EcrireEvenement("Import", "Informations", "importé", "", 1);
  ASSERT_EQ(gEvenements.size(), 1u);
  EXPECT_EQ(gEvenements[0].Identifiant, 7u);
}

TEST_F(JournauxTest, PriorityTextsGiveEventTypes) {
  const std::pair<const char*, uint16_t> cas[] = {
      {"Informations", plateforme::EVENTLOG_INFORMATION_TYPE},
      {"Avertissement", plateforme::EVENTLOG_WARNING_TYPE},
      {"SuccesSecurite", plateforme::EVENTLOG_AUDIT_SUCCESS},
      {"EchecSecurite", plateforme::EVENTLOG_AUDIT_FAILURE},
      {"Anomalie", plateforme::EVENTLOG_ERROR_TYPE},
      {"informations", plateforme::EVENTLOG_ERROR_TYPE},
      {"autre", plateforme::EVENTLOG_ERROR_TYPE},
  };
  for (const auto& [texte, type] : cas) EXPECT_EQ(TypeEvenementDePriorite(texte), type) << texte;
}

TEST_F(JournauxTest, NothingBeforeTheJournalsAreCreated) {
  auto journaux = CreerRef<TJournaux>();
  journaux->DeclarerCategorie("Application", "Application", "", 10, true, 1, 1);
  journaux->EcrireEvenement("Application", "Informations", "perdu", "", 1);
  EXPECT_FALSE(journaux->GetJournalEvenements(TypeGenreJournalEvenement::GJE_HTML));
  EXPECT_EQ(journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML), "");
  EXPECT_TRUE(gEvenements.empty());
}

TEST_F(JournauxTest, FoundThroughTheExtensionRegistry) {
  auto journaux = Journaux();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
  TRef<IJournauxEvenements> trouve = GetJournauxEvenements();
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  ASSERT_TRUE(trouve);
  trouve->EcrireEvenement("Sécurité", "SuccesSecurite", "connexion", "", 1);
  ASSERT_EQ(gEvenements.size(), 1u);
  EXPECT_EQ(gEvenements[0].Type, plateforme::EVENTLOG_AUDIT_SUCCESS);
}

}  // namespace
}  // namespace korvo
