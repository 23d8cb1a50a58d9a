// Without a display (no QApplication: a child process runs the test alone), each entry point of the dialogs answers
// at once with a journal line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QtCore/QCoreApplication>
#include <cstdlib>
#include <string>

#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/EcranSelection.h"
#include "Librairies/ComposantsTransitoires/FicheMemo.h"
#include "Librairies/ComposantsTransitoires/FrameDeSaisieDiverse.h"
#include "Librairies/ComposantsTransitoires/GuidePratique.h"
#include "Librairies/ComposantsTransitoires/PasswordDlgSkinee.h"
#include "ProcessusEnfant.h"

namespace korvo {
namespace {

TEST(SansAffichage, EnfantSansApplication) {
  if (!std::getenv("KORVO_ESSAI_SANS_AFFICHAGE")) GTEST_SKIP() << "run by SansAffichage.ChaqueEntreeRepondAussitot";
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  tests::TJournalCapture journal;
  uint32_t numero = 7;
  EXPECT_EQ(Identifier("", "jdupont", false, false, false, numero, "secret"), 0u);
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(ConfirmerIdentite("", 0, false, numero));
  EXPECT_FALSE(ChoisirUtilisateurs(nullptr, 1, 1));
  std::string texte = "inchangé";
  EXPECT_FALSE(SaisirMemo("Titre", "Mémo :", 0, true, texte, 0, 0));
  EXPECT_EQ(texte, "inchangé");
  TValeurDiverse valeur = int32_t{4};
  EXPECT_FALSE(SaisirValeurDiverse(nullptr, valeur, "Valeur", 0, 0, {}, 0, nullptr));
  EXPECT_EQ(std::get<int32_t>(valeur), 4);
  EXPECT_FALSE(OuvrirGuidePratique(TInfosGuidePratique{}));
  ASSERT_EQ(journal.journaux->Evenements.size(), 6u);
  for (const auto& e : journal.journaux->Evenements) {
    EXPECT_NE((e.Information + e.Detail).find("aucun affichage"), std::string::npos) << e.Information;
    EXPECT_EQ((e.Information + e.Detail).find("secret"), std::string::npos);
  }
}

TEST(SansAffichage, ChaqueEntreeRepondAussitot) {
  if (std::getenv("KORVO_ESSAI_SANS_AFFICHAGE")) GTEST_SKIP();
  const pid_t pid = tests::RelancerTest("SansAffichage.EnfantSansApplication", "KORVO_ESSAI_SANS_AFFICHAGE=1");
  ASSERT_GT(pid, 0);
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0);
}

}  // namespace
}  // namespace korvo
