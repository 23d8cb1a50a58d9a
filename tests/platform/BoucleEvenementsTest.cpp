#include "platform/BoucleEvenements.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "ProcessusEnfant.h"
#include "platform/ThreadPrincipal.h"

namespace korvo::plateforme {
namespace {

using namespace std::chrono_literals;

TEST(BoucleEvenements, MessageMinuterieEtInactiviteSurLeThreadPrincipal) {
  TBoucleEvenements boucle;
  std::vector<std::string> ordre;
  bool toujoursPrincipal = true;
  auto noter = [&](const std::string& quoi) {
    toujoursPrincipal = toujoursPrincipal && EstThreadPrincipal();
    if (ordre.empty() || ordre.back() != quoi) ordre.push_back(quoi);
  };
  boucle.SetGestionnaireInactivite([&](bool& fini) {
    EXPECT_TRUE(fini);
    noter("inactif");
  });
  // Long enough that the message and the idle handler run first on a loaded machine under a sanitizer.
  boucle.ProgrammerMinuterie(
      500ms,
      [&] {
        noter("minuterie");
        boucle.DemanderTerminaison();
      },
      false);
  boucle.Poster([&] { noter("message"); });
  while (!boucle.Terminee()) boucle.GererMessage();
  EXPECT_EQ(ordre, (std::vector<std::string>{"message", "inactif", "minuterie"}));
  EXPECT_TRUE(toujoursPrincipal);
}

TEST(BoucleEvenements, FileVideSelonMessagesEtMinuteriesEchues) {
  TBoucleEvenements boucle;
  EXPECT_TRUE(boucle.FileVide());
  EXPECT_FALSE(boucle.TraiterUnMessage());
  boucle.Poster([] {});
  EXPECT_FALSE(boucle.FileVide());
  EXPECT_TRUE(boucle.TraiterUnMessage());
  EXPECT_TRUE(boucle.FileVide());

  int appels = 0;
  // A period long enough that a slow machine still asks before it is due.
  const auto id = boucle.ProgrammerMinuterie(50ms, [&] { ++appels; });
  EXPECT_TRUE(boucle.FileVide()) << "a timer that is not due is no message";
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(boucle.FileVide());
  while (appels < 3) boucle.GererMessage();
  EXPECT_TRUE(boucle.AnnulerMinuterie(id));
  EXPECT_FALSE(boucle.AnnulerMinuterie(id));
  std::this_thread::sleep_for(100ms);
  boucle.TraiterMessagesEnAttente();
  EXPECT_EQ(appels, 3) << "a cancelled timer sends nothing more";
}

TEST(BoucleEvenements, ExceptionDUnMessageRemonteEtLaBouclePoursuit) {
  TBoucleEvenements boucle;
  int suivants = 0;
  boucle.Poster([] { throw std::runtime_error("panne"); });
  boucle.Poster([&] { ++suivants; });
  EXPECT_THROW(boucle.TraiterUnMessage(), std::runtime_error);
  EXPECT_FALSE(boucle.FileVide());
  EXPECT_TRUE(boucle.TraiterUnMessage());
  EXPECT_EQ(suivants, 1);
  EXPECT_TRUE(boucle.FileVide());
}

TEST(BoucleEvenements, AttenteSynchroneImbriquee) {
  TBoucleEvenements boucle;
  std::vector<int> ordre;
  boucle.Poster([&] {
    ordre.push_back(1);
    // A synchronous wait inside a message: it keeps handling messages until its answer arrives.
    bool repondu = false;
    boucle.Poster([&] { ordre.push_back(2); });
    boucle.ProgrammerMinuterie(
        5ms, [&] { repondu = true; }, false);
    while (!repondu) boucle.GererMessage();
    boucle.Poster([&] { ordre.push_back(3); });
    boucle.TraiterMessagesEnAttente();
    ordre.push_back(4);
  });
  boucle.TraiterUnMessage();
  EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3, 4}));
}

TEST(BoucleEvenements, TerminaisonApresLesMessagesDejaPostes) {
  TBoucleEvenements boucle;
  int traites = 0;
  boucle.Poster([&] { ++traites; });
  boucle.DemanderTerminaison();
  boucle.Poster([&] { ++traites; });
  EXPECT_FALSE(boucle.Terminee());
  while (!boucle.Terminee()) boucle.GererMessage();
  EXPECT_EQ(traites, 1);
  boucle.AnnulerTerminaison();
  EXPECT_FALSE(boucle.Terminee());
}

TEST(BoucleEvenements, PostesDAutresThreadsTraitesSurLePrincipal) {
  TBoucleEvenements boucle;
  int traites = 0;
  bool surPrincipal = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i)
        boucle.Poster([&] {
          ++traites;
          surPrincipal = surPrincipal && EstThreadPrincipal();
        });
    });
  for (auto& t : threads) t.join();
  boucle.DemanderTerminaison();
  while (!boucle.Terminee()) boucle.GererMessage();
  EXPECT_EQ(traites, 1000);
  EXPECT_TRUE(surPrincipal);
}

TEST(BoucleEvenements, ReveilDUneAttenteDepuisUnAutreThread) {
  TBoucleEvenements boucle;
  bool reveille = false;
  std::thread autre([&] {
    std::this_thread::sleep_for(10ms);
    boucle.Poster([&] { reveille = true; });
  });
  while (!reveille) boucle.GererMessage();  // waits in the loop, not in a spin
  autre.join();
  EXPECT_TRUE(reveille);
}

// Runs the loop until it is terminated, at most `delai`; false when the delay passed first.
bool TournerJusquATerminaison(TBoucleEvenements& boucle, std::chrono::milliseconds delai) {
  bool expire = false;
  boucle.ProgrammerMinuterie(
      delai, [&] { expire = true; }, false);
  while (!boucle.Terminee() && !expire) boucle.GererMessage();
  return boucle.Terminee();
}

// A signal that comes before the loop waits stays pending for it; one that a thread started before the listening
// gets is handed on to the loop's thread.
TEST(BoucleEvenements, SignalAvantLAttenteOuSurUnThreadAnterieurTermineLaBoucle) {
  struct Cas {
    const char* Nom;
    int Numero;
    bool ThreadAnterieur;
  };
  for (const Cas& cas : {Cas{"before the wait", SIGINT, false}, Cas{"earlier thread", SIGTERM, true}}) {
    SCOPED_TRACE(cas.Nom);
    std::atomic<bool> fin{false};
    // Sleeps in short steps, so that a sanitizer that defers signals to a thread's next call still hands it on.
    std::thread anterieur([&] {
      while (!fin.load()) std::this_thread::sleep_for(1ms);
    });
    {
      TBoucleEvenements boucle;
      boucle.EcouterSignauxTerminaison();
      ASSERT_EQ(pthread_kill(cas.ThreadAnterieur ? anterieur.native_handle() : pthread_self(), cas.Numero), 0);
      EXPECT_TRUE(TournerJusquATerminaison(boucle, 20s));
      EXPECT_EQ(boucle.SignalRecu(), cas.Numero);
      boucle.ArreterEcouteSignaux();
    }
    fin.store(true);
    anterieur.join();
  }
}

// Listening ends by request or with the loop: the mask and the handlers are as before, and a signal received
// meanwhile and not yet read is taken, not left to act by default afterwards.
TEST(BoucleEvenements, FinDeLEcouteRendMasqueEtGestionnaires) {
  sigset_t masqueAvant;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &masqueAvant), 0);
  struct sigaction termAvant {};
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &termAvant), 0);
  for (const bool parDestruction : {false, true}) {
    SCOPED_TRACE(parDestruction ? "loop destroyed" : "listening stopped");
    {
      TBoucleEvenements boucle;
      boucle.EcouterSignauxTerminaison();
      sigset_t pendant;
      ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &pendant), 0);
      EXPECT_TRUE(sigismember(&pendant, SIGTERM));
      EXPECT_TRUE(sigismember(&pendant, SIGINT));
      ASSERT_EQ(pthread_kill(pthread_self(), SIGTERM), 0);
      if (!parDestruction) boucle.ArreterEcouteSignaux();
    }
    sigset_t apres;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &apres), 0);
    EXPECT_EQ(sigismember(&apres, SIGTERM), sigismember(&masqueAvant, SIGTERM));
    EXPECT_EQ(sigismember(&apres, SIGINT), sigismember(&masqueAvant, SIGINT));
    sigset_t enAttente;
    ASSERT_EQ(sigpending(&enAttente), 0);
    EXPECT_FALSE(sigismember(&enAttente, SIGTERM));
    struct sigaction termApres {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &termApres), 0);
    EXPECT_EQ(termApres.sa_handler, termAvant.sa_handler);
  }
}

// Run in a child process by SigtermTermineLaBoucle: loops until SIGTERM arrives.
TEST(BoucleEvenements, EnfantSignal) {
  const char* marque = std::getenv("KORVO_ESSAI_SIGNAL");
  if (!marque) GTEST_SKIP() << "run by SigtermTermineLaBoucle";
  TBoucleEvenements& boucle = TBoucleEvenements::Principale();
  boucle.EcouterSignauxTerminaison();
  std::ofstream(std::string(marque) + ".pret") << "pret";
  while (!boucle.Terminee()) boucle.GererMessage();
  ASSERT_EQ(boucle.SignalRecu(), SIGTERM);
  boucle.ArreterEcouteSignaux();
  std::ofstream(std::string(marque) + ".fini") << "fini";
}

TEST(BoucleEvenements, SigtermTermineLaBoucle) {
  korvo::tests::DossierTemporaire dossier;
  const std::string marque = (dossier / "signal").string();
  std::string variable = "KORVO_ESSAI_SIGNAL=" + marque;
  const pid_t pid = tests::RelancerTest("BoucleEvenements.EnfantSignal", variable);
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 2000 && !std::filesystem::exists(marque + ".pret"); ++i) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(std::filesystem::exists(marque + ".pret"));
  kill(pid, SIGTERM);
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  const int statut = fin.Statut;
  ASSERT_TRUE(WIFEXITED(statut)) << "the signal must end the loop, not the process";
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_TRUE(std::filesystem::exists(marque + ".fini"));
}

}  // namespace
}  // namespace korvo::plateforme
