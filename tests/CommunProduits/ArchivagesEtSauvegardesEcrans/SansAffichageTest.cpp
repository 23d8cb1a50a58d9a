// In a child process without a QApplication (the headless data server's case): every window and dialog of the
// backup and archive screens answers cancel at once and leaves a journal line, nothing is read or written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QtCore/QCoreApplication>
#include <cstdlib>
#include <string>

#include "CommunProduits/ArchivagesEtSauvegardesEcrans/AProposBase.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/ArchivageManuelIHM.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheCPArchivageEtSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheListeSauvegardesEtArchives.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheNouvelleBaseAncienne.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheRechercherBase.h"
#include "JournauxEssai.h"
#include "ProcessusEnfant.h"

namespace korvo {
namespace {

TEST(EcransArchivagesSansAffichage, ToutEstAnnuleEtJournalise) {
  if (std::getenv("KORVO_ESSAI_SANS_AFFICHAGE") == nullptr) {
    const pid_t enfant =
        tests::RelancerTest("EcransArchivagesSansAffichage.ToutEstAnnuleEtJournalise", "KORVO_ESSAI_SANS_AFFICHAGE=1");
    ASSERT_NE(enfant, 0);
    const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
    ASSERT_TRUE(fin.Fini) << fin.Message;
    EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0);
    return;
  }
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  tests::TJournalCapture journal;
  EXPECT_FALSE(AfficherNouvelleBaseAncienne());
  EXPECT_FALSE(AfficherAProposBase());
  EXPECT_FALSE(AfficherListeSauvegardesEtArchives());
  EXPECT_FALSE(AfficherArchivageEtSauvegarde());
  EXPECT_FALSE(AfficherRechercherBase());
  EXPECT_EQ(journal.journaux->Evenements.size(), 5u);
  std::string destination = "x";
  EXPECT_FALSE(ArchiverEtCompacterBase(0));
  EXPECT_FALSE(RecupererArchive(false, 0, {}, destination));
  EXPECT_TRUE(destination.empty());
}

}  // namespace
}  // namespace korvo
