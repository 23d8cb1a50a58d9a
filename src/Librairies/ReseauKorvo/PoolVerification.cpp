#include "Librairies/ReseauKorvo/PoolVerification.h"

#include <pthread.h>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TPoolVerification::TPoolVerification(size_t nombreThreads, size_t tailleFile)
    : FNombreThreads(nombreThreads ? nombreThreads : 1), FTailleFile(tailleFile) {}

TPoolVerification::~TPoolVerification() {
  {
    std::lock_guard verrou(FVerrou);
    FArret = true;
    FFile.clear();
  }
  FSignal.notify_all();
  for (std::thread& t : FThreads) t.join();
  *FVivant = false;
}

bool TPoolVerification::Soumettre(TVerification verification, TSuite suite) {
  plateforme::VerifierThreadPrincipal("TPoolVerification::Soumettre");
  {
    std::lock_guard verrou(FVerrou);
    if (FEnCours >= FNombreThreads + FTailleFile) return false;
    ++FEnCours;
    FFile.push_back({std::move(verification), std::move(suite)});
  }
  if (FThreads.empty())
    for (size_t i = 0; i < FNombreThreads; ++i) FThreads.emplace_back([this] { Travailler(); });
  FSignal.notify_one();
  return true;
}

size_t TPoolVerification::EnCours() const {
  std::lock_guard verrou(FVerrou);
  return FEnCours;
}

void TPoolVerification::Travailler() {
  pthread_setname_np(pthread_self(), "verification");
  for (;;) {
    TTravail travail;
    {
      std::unique_lock verrou(FVerrou);
      FSignal.wait(verrou, [this] { return FArret || !FFile.empty(); });
      if (FArret) return;
      travail = std::move(FFile.front());
      FFile.pop_front();
    }
    bool reponse = false;
    try {
      reponse = travail.Verification();
    } catch (...) {
      JournaliserExceptionCourante("Reseau", "Vérification d'un mot de passe");
      reponse = false;
    }
    {
      std::lock_guard verrou(FVerrou);
      --FEnCours;
    }
    // The pool (and its owner) may be gone when the loop runs the answer: the flag is read there, on the main
    // thread, where the pool is destroyed.
    std::weak_ptr<bool> vivant = FVivant;
    plateforme::TBoucleEvenements::Principale().Poster(
        [vivant = std::move(vivant), suite = std::move(travail.Suite), reponse] {
          const auto v = vivant.lock();
          if (v && *v) suite(reponse);
        });
  }
}

}  // namespace korvo
