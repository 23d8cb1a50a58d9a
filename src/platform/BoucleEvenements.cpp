#include "platform/BoucleEvenements.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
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
  std::unique_ptr<asio::signal_set> Signaux;
  TGestionnaireInactivite Inactivite;

  ~TImpl() {
    // Timers and signal watches before the context that serves them.
    for (auto& [id, minuterie] : Minuteries) minuterie->Timer.cancel();
    Minuteries.clear();
    Signaux.reset();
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

  void AttendreSignaux() {
    Signaux->async_wait([this](const boost::system::error_code& erreur, int numero) {
      if (erreur) return;
      Signal.store(numero);
      Terminee.store(true);
    });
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
  FImpl->Signaux = std::make_unique<asio::signal_set>(FImpl->Contexte, SIGTERM, SIGINT);
  FImpl->AttendreSignaux();
}

void TBoucleEvenements::ArreterEcouteSignaux() {
  VerifierThreadPrincipal();
  if (!FImpl->Signaux) return;
  boost::system::error_code ignoree;
  FImpl->Signaux->cancel(ignoree);
  FImpl->Signaux.reset();
}

int TBoucleEvenements::SignalRecu() const { return FImpl->Signal.load(); }

void TBoucleEvenements::Reinitialiser() {
  VerifierThreadPrincipal();
  FImpl = std::make_unique<TImpl>();
}

asio::io_context& TBoucleEvenements::Contexte() { return FImpl->Contexte; }

}  // namespace korvo::plateforme
