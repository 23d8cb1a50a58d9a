// A failure handled where it happens leaves one line: in the event journals when they exist on the main thread,
// else in the system journal.
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo::tests {
namespace {

class JournalisationEchecs : public ::testing::Test {
 protected:
  JournalisationEchecs() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
  }
  ~JournalisationEchecs() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
};

TEST_F(JournalisationEchecs, ExceptionCouranteDansLesJournaux) {
  const struct {
    std::exception_ptr exception;
    TGraviteEchec gravite;
    const char* raison;
    const char* priorite;
  } cas[] = {
      {std::make_exception_ptr(Exception("disque plein")), TGraviteEchec::Anomalie, "disque plein", "Anomalie"},
      {std::make_exception_ptr(std::runtime_error("refus")), TGraviteEchec::Avertissement, "refus", "Avertissement"},
      {std::make_exception_ptr(42), TGraviteEchec::Anomalie, "exception inconnue", "Anomalie"},
  };
  for (const auto& c : cas) {
    try {
      std::rethrow_exception(c.exception);
    } catch (...) {
      JournaliserExceptionCourante("Base", "Fermeture", c.gravite);
    }
    ASSERT_FALSE(journaux->Evenements.empty());
    const TEvenementJournal& e = journaux->Evenements.back();
    EXPECT_EQ(e.Categorie, "Base");
    EXPECT_EQ(e.Priorite, c.priorite);
    EXPECT_EQ(e.Information, "Fermeture");
    EXPECT_EQ(e.Detail, c.raison);
  }
  EXPECT_EQ(journaux->Evenements.size(), std::size(cas));
}

// An exception swallowed on purpose: one debug line of the internal category, why first, then its message.
TEST_F(JournalisationEchecs, ExceptionIgnoreeEnDebug) {
  journaux->NiveauMax = NiveauJournalDebug;
  IgnorerException(Exception("déjà supprimé"), "suppression facultative");
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  const TEvenementJournal& e = journaux->Evenements.back();
  EXPECT_EQ(e.Categorie, "Interne");
  EXPECT_EQ(e.Priorite, "Informations");
  EXPECT_EQ(e.Information, "suppression facultative");
  EXPECT_EQ(e.Detail, "déjà supprimé");
  EXPECT_EQ(e.Niveau, NiveauJournalDebug);
  EXPECT_GT(NiveauJournalDebug, 1u);  // above the level at which categories are declared active
}

// Off the main thread, and when no event journal exists, the line goes to the system journal instead.
TEST_F(JournalisationEchecs, HorsDuThreadPrincipalOuSansJournaux) {
  std::thread([] { JournaliserEchec("Base", "Écriture", "hors du thread principal"); }).join();
  EXPECT_TRUE(journaux->Evenements.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  JournaliserEchec("Base", "Écriture", "sans journaux");
  EXPECT_TRUE(journaux->Evenements.empty());
}

}  // namespace
}  // namespace korvo::tests
