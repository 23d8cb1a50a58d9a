// The main-thread event loop (Boost.Asio behind this interface): posted messages, timers, idle, termination
// by request or by SIGTERM/SIGINT, nested runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace korvo::plateforme {

class TBoucleEvenements {
 public:
  using TTache = std::function<void()>;
  // Called when the loop finds no message; `fini` comes in true, false asks to be called again at once
  // instead of waiting for the next message.
  using TGestionnaireInactivite = std::function<void(bool& fini)>;
  using TIdMinuterie = uint64_t;

  TBoucleEvenements();
  ~TBoucleEvenements();
  TBoucleEvenements(const TBoucleEvenements&) = delete;
  TBoucleEvenements& operator=(const TBoucleEvenements&) = delete;

  // The loop of the process's main thread.
  static TBoucleEvenements& Principale();

  // ---- Any thread ----
  // Queues a message; it runs on the thread that runs the loop, in posting order.
  void Poster(TTache tache);
  // Queues an empty message so that a loop waiting for one returns.
  void Reveiller();
  // Queues the termination message: the loop is terminated once the messages posted before it have run.
  void DemanderTerminaison();

  // ---- Main thread only ----
  // A timer whose message comes every `intervalle` (once when `repeter` is false) until cancelled.
  TIdMinuterie ProgrammerMinuterie(std::chrono::milliseconds intervalle, TTache tache, bool repeter = true);
  // False when the timer is unknown or already gone.
  bool AnnulerMinuterie(TIdMinuterie id);

  // True when no message is waiting: nothing posted and no timer due.
  bool FileVide() const;
  // Runs one waiting message; false when none was ready. Exceptions of the message pass to the caller.
  bool TraiterUnMessage();
  // One step of the application loop: a waiting message, or else the idle handler and, when it says so,
  // a wait for the next message, which is then run.
  void GererMessage();
  // Runs messages until none is ready (a wait that keeps the program responsive; may be nested).
  void TraiterMessagesEnAttente();
  // Waits for the next message and runs it (a wake-up from another thread is one).
  void AttendreUnMessage();
  // Runs the idle handler alone; answers its done flag.
  bool Inactivite();

  bool Terminee() const;
  // Forgets a processed termination (a new run of the loop).
  void AnnulerTerminaison();

  TGestionnaireInactivite GetGestionnaireInactivite() const;
  void SetGestionnaireInactivite(TGestionnaireInactivite gestionnaire);

  // SIGTERM and SIGINT terminate the loop (the signal is handled as a message on the loop's thread). While
  // listening, both are blocked on the calling thread and read from a signalfd the loop waits on; call it before
  // starting other threads, which then inherit the blocked mask (a thread started earlier hands a signal it gets on
  // to the loop's thread). A child process started meanwhile inherits the mask: reset it when spawning.
  void EcouterSignauxTerminaison();
  // Takes the signals received and not yet read, then restores the handlers and the mask listening changed.
  void ArreterEcouteSignaux();
  // The signal that terminated the loop, 0 when none.
  int SignalRecu() const;

  // Drops every waiting message, timer, signal watch and the idle handler, and forgets the termination (a
  // fresh loop).
  void Reinitialiser();
  // `avant` runs at the start of each Reinitialiser while the old context still exists, so that the owners of
  // timers and descriptors made on it let them go first; answers the id RetirerAvantReinitialisation takes.
  int AvantReinitialisation(std::function<void()> avant);
  void RetirerAvantReinitialisation(int id);

  // For the socket and server layers that run their asynchronous operations on this loop.
  boost::asio::io_context& Contexte();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
  std::vector<std::pair<int, std::function<void()>>> FAvantReinitialisation;
  int FDernierIdReinitialisation = 0;
};

}  // namespace korvo::plateforme
