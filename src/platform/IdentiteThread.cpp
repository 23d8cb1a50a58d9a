#include "platform/IdentiteThread.h"

#include <atomic>

namespace korvo::plateforme {

struct TIdentiteThread::TMarqueur {
  mutable std::atomic<bool> Termine{false};
};

namespace {

// Lives in the thread's storage: its destruction at thread exit marks the shared marker as ended, while
// the holders of the identity keep the marker itself.
struct TGardienThread {
  std::shared_ptr<const TIdentiteThread::TMarqueur> Marqueur = std::make_shared<TIdentiteThread::TMarqueur>();
  ~TGardienThread() { Marqueur->Termine.store(true, std::memory_order_release); }
};

thread_local TGardienThread tGardien;

}  // namespace

TIdentiteThread TIdentiteThread::Courante() { return TIdentiteThread(tGardien.Marqueur); }

bool TIdentiteThread::EstCourante() const { return FMarqueur == tGardien.Marqueur; }

bool TIdentiteThread::EstTerminee() const { return FMarqueur && FMarqueur->Termine.load(std::memory_order_acquire); }

}  // namespace korvo::plateforme
