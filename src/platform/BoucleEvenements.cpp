#include "platform/BoucleEvenements.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>

#include <cerrno>
#include <map>
#include <optional>

#include "platform/ThreadPrincipal.h"

namespace korvo::plateforme {

namespace asio = boost::asio;

namespace {

struct TMinuterie {
  explicit TMinuterie(asio::io_context& contexte) : Timer(contexte) {}
  asio::steady_timer Timer;
  std::chrono::milliseconds Intervalle{};
  TBoucleEvenements::TTache Tache;
  bool Repeter = true;
  bool Armee = false;
};

// The listened signals are blocked on the main thread (and on every thread it starts afterwards) and read from a
// signalfd that the loop watches: no handler runs, so no signal can arrive between a check and a wait.
sigset_t SignauxTerminaison() {
  sigset_t ensemble;
  sigemptyset(&ensemble);
  sigaddset(&ensemble, SIGTERM);
  sigaddset(&ensemble, SIGINT);
  return ensemble;
}

// A thread started before the listening does not block the signals; should the kernel give it one, this handler
// sends it on to the main thread, where it waits in the signalfd.
pthread_t gThreadEcoute;
void RenvoyerAuThreadEcoute(int numero) {
  const int erreur = errno;
  pthread_kill(gThreadEcoute, numero);
  errno = erreur;
}

// The signal watch: what it changed in the process, put back by Arreter.
struct TEcouteSignaux {
  int Descripteur = -1;
  std::unique_ptr<asio::posix::stream_descriptor> Flux;
  sigset_t MasquePrecedent{};
  struct sigaction ActionTerm {};
  struct sigaction ActionInt {};
};

}  // namespace

struct TBoucleEvenements::TImpl {
  asio::io_context Contexte;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> Garde{Contexte.get_executor()};
  // Messages posted and not yet started.
  std::atomic<int64_t> EnAttente{0};
  std::atomic<bool> Terminee{false};
  std::atomic<int> Signal{0};
  std::map<TIdMinuterie, std::shared_ptr<TMinuterie>> Minuteries;
  TIdMinuterie DerniereMinuterie = 0;
  std::unique_ptr<TEcouteSignaux> Signaux;
  TGestionnaireInactivite Inactivite;

  ~TImpl() {
    // Timers and signal watches before the context that serves them.
    for (auto& [id, minuterie] : Minuteries) minuterie->Timer.cancel();
    Minuteries.clear();
    ArreterSignaux();
    Garde.reset();
  }

  void Poster(TTache tache) {
    EnAttente.fetch_add(1, std::memory_order_relaxed);
    asio::post(Contexte, [this, tache = std::move(tache)]() {
      EnAttente.fetch_sub(1, std::memory_order_relaxed);
      if (tache) tache();
    });
  }

  void Armer(TIdMinuterie id, const std::shared_ptr<TMinuterie>& minuterie) {
    minuterie->Armee = true;
    minuterie->Timer.expires_after(minuterie->Intervalle);
    std::weak_ptr<TMinuterie> faible = minuterie;
    minuterie->Timer.async_wait([this, id, faible](const boost::system::error_code& erreur) {
      auto m = faible.lock();
      if (erreur || !m) return;
      m->Armee = false;
      // Re-armed before the task runs, so a task that raises keeps its timer; a one-shot timer is gone first.
      TTache tache = m->Tache;
      if (m->Repeter)
        Armer(id, m);
      else
        Minuteries.erase(id);
      if (tache) tache();
    });
  }

  void EcouterSignaux() {
    const sigset_t ensemble = SignauxTerminaison();
    auto ecoute = std::make_unique<TEcouteSignaux>();
    if (const int erreur = pthread_sigmask(SIG_BLOCK, &ensemble, &ecoute->MasquePrecedent); erreur != 0)
      throw boost::system::system_error(erreur, boost::system::system_category(), "pthread_sigmask");
    ecoute->Descripteur = signalfd(-1, &ensemble, SFD_NONBLOCK | SFD_CLOEXEC);
    if (ecoute->Descripteur < 0) {
      const int erreur = errno;
      pthread_sigmask(SIG_SETMASK, &ecoute->MasquePrecedent, nullptr);
      throw boost::system::system_error(erreur, boost::system::system_category(), "signalfd");
    }
    ecoute->Flux = std::make_unique<asio::posix::stream_descriptor>(Contexte, ecoute->Descripteur);
    gThreadEcoute = pthread_self();
    struct sigaction renvoi {};
    renvoi.sa_handler = &RenvoyerAuThreadEcoute;
    sigemptyset(&renvoi.sa_mask);
    renvoi.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &renvoi, &ecoute->ActionTerm);
    sigaction(SIGINT, &renvoi, &ecoute->ActionInt);
    Signaux = std::move(ecoute);
    AttendreSignaux();
  }

  // Reads what the signalfd holds; answers the last signal read, 0 when none.
  int LireSignaux() {
    int dernier = 0;
    signalfd_siginfo info{};
    while (::read(Signaux->Descripteur, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
      dernier = static_cast<int>(info.ssi_signo);
    return dernier;
  }

  void AttendreSignaux() {
    Signaux->Flux->async_wait(asio::posix::descriptor_base::wait_read, [this](const boost::system::error_code& erreur) {
      if (erreur || !Signaux) return;
      if (const int numero = LireSignaux()) {
        Signal.store(numero);
        Terminee.store(true);
      }
      // Still listening: a signal during a later run of the loop terminates that run too.
      AttendreSignaux();
    });
  }

  // Signals received while listening are taken; from then on a signal acts as it did before the listening.
  void ArreterSignaux() {
    if (!Signaux) return;
    boost::system::error_code ignoree;
    Signaux->Flux->cancel(ignoree);
    LireSignaux();
    sigaction(SIGTERM, &Signaux->ActionTerm, nullptr);
    sigaction(SIGINT, &Signaux->ActionInt, nullptr);
    Signaux->Flux->close(ignoree);  // closes the signalfd
    sigset_t debloquer;
    sigemptyset(&debloquer);
    for (int numero : {SIGTERM, SIGINT})
      if (!sigismember(&Signaux->MasquePrecedent, numero)) sigaddset(&debloquer, numero);
    pthread_sigmask(SIG_UNBLOCK, &debloquer, nullptr);
    Signaux.reset();
  }
};

TBoucleEvenements::TBoucleEvenements() : FImpl(std::make_unique<TImpl>()) {}

TBoucleEvenements::~TBoucleEvenements() = default;

TBoucleEvenements& TBoucleEvenements::Principale() {
  static TBoucleEvenements boucle;
  return boucle;
}

void TBoucleEvenements::Poster(TTache tache) { FImpl->Poster(std::move(tache)); }

void TBoucleEvenements::Reveiller() { FImpl->Poster(nullptr); }

void TBoucleEvenements::DemanderTerminaison() {
  TImpl* impl = FImpl.get();
  impl->Poster([impl] { impl->Terminee.store(true); });
}

TBoucleEvenements::TIdMinuterie TBoucleEvenements::ProgrammerMinuterie(std::chrono::milliseconds intervalle,
                                                                       TTache tache, bool repeter) {
  VerifierThreadPrincipal();
  auto minuterie = std::make_shared<TMinuterie>(FImpl->Contexte);
  minuterie->Intervalle = intervalle < std::chrono::milliseconds(0) ? std::chrono::milliseconds(0) : intervalle;
  minuterie->Tache = std::move(tache);
  minuterie->Repeter = repeter;
  const TIdMinuterie id = ++FImpl->DerniereMinuterie;
  FImpl->Minuteries.emplace(id, minuterie);
  FImpl->Armer(id, minuterie);
  return id;
}

bool TBoucleEvenements::AnnulerMinuterie(TIdMinuterie id) {
  VerifierThreadPrincipal();
  auto it = FImpl->Minuteries.find(id);
  if (it == FImpl->Minuteries.end()) return false;
  it->second->Timer.cancel();
  FImpl->Minuteries.erase(it);
  return true;
}

bool TBoucleEvenements::FileVide() const {
  VerifierThreadPrincipal();
  if (FImpl->EnAttente.load(std::memory_order_relaxed) > 0) return false;
  const auto maintenant = std::chrono::steady_clock::now();
  for (const auto& [id, minuterie] : FImpl->Minuteries)
    if (minuterie->Armee && minuterie->Timer.expiry() <= maintenant) return false;
  return true;
}

bool TBoucleEvenements::TraiterUnMessage() {
  VerifierThreadPrincipal();
  return FImpl->Contexte.poll_one() > 0;
}

bool TBoucleEvenements::Inactivite() {
  VerifierThreadPrincipal();
  bool fini = true;
  if (TGestionnaireInactivite gestionnaire = FImpl->Inactivite) gestionnaire(fini);
  return fini;
}

void TBoucleEvenements::GererMessage() {
  if (TraiterUnMessage()) return;
  if (Inactivite() && !Terminee()) FImpl->Contexte.run_one();
}

void TBoucleEvenements::AttendreUnMessage() {
  VerifierThreadPrincipal();
  FImpl->Contexte.run_one();
}

void TBoucleEvenements::TraiterMessagesEnAttente() {
  while (TraiterUnMessage()) {
  }
}

bool TBoucleEvenements::Terminee() const { return FImpl->Terminee.load(); }

void TBoucleEvenements::AnnulerTerminaison() {
  FImpl->Terminee.store(false);
  FImpl->Signal.store(0);
}

TBoucleEvenements::TGestionnaireInactivite TBoucleEvenements::GetGestionnaireInactivite() const {
  return FImpl->Inactivite;
}

void TBoucleEvenements::SetGestionnaireInactivite(TGestionnaireInactivite gestionnaire) {
  VerifierThreadPrincipal();
  FImpl->Inactivite = std::move(gestionnaire);
}

void TBoucleEvenements::EcouterSignauxTerminaison() {
  VerifierThreadPrincipal();
  if (FImpl->Signaux) return;
  FImpl->EcouterSignaux();
}

void TBoucleEvenements::ArreterEcouteSignaux() {
  VerifierThreadPrincipal();
  FImpl->ArreterSignaux();
}

int TBoucleEvenements::SignalRecu() const { return FImpl->Signal.load(); }

void TBoucleEvenements::Reinitialiser() {
  VerifierThreadPrincipal();
  // A copy: a callback may withdraw itself.
  const auto avant = FAvantReinitialisation;
  for (const auto& [id, rappel] : avant) rappel();
  FImpl = std::make_unique<TImpl>();
}

int TBoucleEvenements::AvantReinitialisation(std::function<void()> avant) {
  VerifierThreadPrincipal();
  FAvantReinitialisation.emplace_back(++FDernierIdReinitialisation, std::move(avant));
  return FDernierIdReinitialisation;
}

void TBoucleEvenements::RetirerAvantReinitialisation(int id) {
  VerifierThreadPrincipal();
  std::erase_if(FAvantReinitialisation, [id](const auto& rappel) { return rappel.first == id; });
}

asio::io_context& TBoucleEvenements::Contexte() { return FImpl->Contexte; }

}  // namespace korvo::plateforme
