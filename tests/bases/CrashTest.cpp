// Crash safety: a child process commits in a loop and is killed with SIGKILL at random moments; every commit it
// reported stays in the base, which always opens.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "ProcessusEnfant.h"


namespace korvo::tests {
namespace {

// Run by TuesAuHasard: opens or creates the base, then appends one command per commit and reports each value
// once it is durable; a full write every 25 commits.
TEST(ResistanceCrash, EnfantQuiCommite) {
  const char* parametre = std::getenv("KORVO_ESSAI_CRASH");
  if (!parametre) GTEST_SKIP() << "run by ResistanceCrash.TuesAuHasard";
  std::string texte(parametre);
  const size_t separateur = texte.rfind(':');
  const std::string chemin = texte.substr(0, separateur);
  const int tube = std::stoi(texte.substr(separateur + 1));
  TBaseCompteurs base;
  if (std::filesystem::exists(chemin))
    base.LireFichier(chemin, GOF_LectureEcritureExclusive);
  else
    base.Creer(chemin);
  int32_t valeur = static_cast<int32_t>(base.Un->Valeurs.size());
  for (;;) {
    ++valeur;
    base.Ajouter(base.Un, valeur);
    if (write(tube, &valeur, sizeof valeur) != sizeof valeur) return;
    if (valeur % 25 == 0) base.Ecrire();
  }
}

TEST(ResistanceCrash, TuesAuHasard) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Crash.zek").string();
  std::mt19937 hasard(20261212);
  std::uniform_int_distribution<int> delai(1, 120);
  int32_t total = 0;
  int finsIncompletes = 0;
  for (int tour = 0; tour < 20; ++tour) {
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    std::string variable = "KORVO_ESSAI_CRASH=" + chemin + ":" + std::to_string(tube[1]);
    const pid_t pid = tests::RelancerTest("ResistanceCrash.EnfantQuiCommite", variable);
    ASSERT_GT(pid, 0);
    close(tube[1]);
    // Wait for the first report, then kill at a random moment.
    int32_t dernier = 0, lu = 0;
    if (read(tube[0], &lu, sizeof lu) == sizeof lu) dernier = lu;
    std::this_thread::sleep_for(std::chrono::milliseconds(delai(hasard)));
    kill(pid, SIGKILL);
    int statut = 0;
    ASSERT_EQ(waitpid(pid, &statut, 0), pid);
    while (read(tube[0], &lu, sizeof lu) == sizeof lu) dernier = lu;
    close(tube[0]);
    ASSERT_GT(dernier, total) << "tour " << tour << ": the child reported no commit";
    TBaseCompteurs relue;
    TRef<IResultat> erreurs = relue.LireFichier(chemin, GOF_LectureSeule);
    EXPECT_FALSE(erreurs) << "tour " << tour << ": " << erreurs->GetTexte();
    const std::vector<int32_t>& valeurs = relue.Un->Valeurs;
    // Every reported commit, in order, and at most the one that was durable but not yet reported.
    ASSERT_GE(static_cast<int32_t>(valeurs.size()), dernier) << "tour " << tour;
    ASSERT_LE(static_cast<int32_t>(valeurs.size()), dernier + 1) << "tour " << tour;
    for (size_t i = 0; i < valeurs.size(); ++i) ASSERT_EQ(valeurs[i], static_cast<int32_t>(i + 1)) << "tour " << tour;
    EXPECT_TRUE(relue.Deux->Valeurs.empty());
    finsIncompletes += relue.GetFichier()->TailleValide() >= 0;
    total = static_cast<int32_t>(valeurs.size());
  }
  RecordProperty("commits", total);
  RecordProperty("fins_incompletes", finsIncompletes);
  std::cout << "commits: " << total << ", torn tails dropped: " << finsIncompletes << "\n";
}

}  // namespace
}  // namespace korvo::tests
