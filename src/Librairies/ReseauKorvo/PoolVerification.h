// TPoolVerification: a few worker threads (two by default) that run costly checks (password verifiers) away from
// the main loop, behind a bounded queue; each answer is posted back to the main loop. Soumettre, the constructor
// and the destructor are main-thread only; the checks run on the workers and touch nothing that belongs to the
// main thread (they work on copies).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korvo {

class TPoolVerification {
 public:
  using TVerification = std::function<bool()>;
  using TSuite = std::function<void(bool)>;

  // The workers start with the first check.
  explicit TPoolVerification(size_t nombreThreads = 2, size_t tailleFile = 32);
  // Waits for the checks being run; the queued ones are dropped and no suite runs afterwards.
  ~TPoolVerification();
  TPoolVerification(const TPoolVerification&) = delete;
  TPoolVerification& operator=(const TPoolVerification&) = delete;

  // Queues a check; false, and nothing queued, when every worker is busy and the queue holds its maximum of
  // waiting checks. The suite runs on the main loop with the check's answer (false when the check raised).
  bool Soumettre(TVerification verification, TSuite suite);
  // Checks queued or being run.
  size_t EnCours() const;

 private:
  struct TTravail {
    TVerification Verification;
    TSuite Suite;
  };
  void Travailler();

  const size_t FNombreThreads;
  const size_t FTailleFile;
  mutable std::mutex FVerrou;
  std::condition_variable FSignal;
  std::deque<TTravail> FFile;
  size_t FEnCours = 0;
  bool FArret = false;
  std::vector<std::thread> FThreads;
  // Cleared when the pool goes, so that answers posted late find nobody.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace korvo
