// The identity of a thread as another thread can hold it: compared with the calling thread's and told
// when the thread has ended, without touching the ended thread.
#pragma once

#include <memory>

namespace korvo::plateforme {

class TIdentiteThread {
 public:
  // The calling thread's identity (the same value for every call on one thread).
  static TIdentiteThread Courante();
  bool EstCourante() const;
  // True once the thread has run its exit (its thread-local storage is gone).
  bool EstTerminee() const;
  friend bool operator==(const TIdentiteThread& a, const TIdentiteThread& b) { return a.FMarqueur == b.FMarqueur; }

  struct TMarqueur;

 private:
  explicit TIdentiteThread(std::shared_ptr<const TMarqueur> marqueur) : FMarqueur(std::move(marqueur)) {}
  std::shared_ptr<const TMarqueur> FMarqueur;
};

}  // namespace korvo::plateforme
