#include "Librairies/LibrairiesKorvo/ReglesProgression.h"

#include <time.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace korvo {

using enum TypeRafraichissementProgression;

TypeRafraichissementProgression TValeursProgression::SetValeur(uint32_t AValeur) {
  if (AValeur == Valeur) return Aucun;
  Valeur = AValeur;
  return Valeur == ValeurMax ? Immediat : Limite;
}

TypeRafraichissementProgression TValeursProgression::SetValeurMin(uint32_t AValeur) {
  ValeurMin = AValeur;
  if (!(Options & OP_Decroissant)) Valeur = AValeur;
  return Immediat;
}

TypeRafraichissementProgression TValeursProgression::SetValeurMax(uint32_t AValeur) {
  if (AValeur == ValeurMax) return Aucun;
  ValeurMax = AValeur;
  if (Options & OP_Decroissant) Valeur = AValeur;
  return Immediat;
}

TypeRafraichissementProgression TValeursProgression::Progresser(uint32_t APas) {
  if (Options & OP_Decroissant)
    Valeur -= std::min(APas, Valeur);
  else
    Valeur += APas;
  if (Valeur < ValeurMin)
    Valeur = ValeurMin;
  else if (Valeur > ValeurMax)
    Valeur = ValeurMax;
  return Valeur == ValeurMax ? Immediat : Limite;
}

std::string TValeursProgression::TexteProgression() const {
  if ((Options & OP_Restant) && !(Options & OP_Decroissant)) return std::to_string(ValeurMax - Valeur);
  return std::to_string(Valeur);
}

bool TLimiteurRafraichissement::Autoriser(uint32_t AMaintenant) {
  if (static_cast<uint32_t>(AMaintenant - FDernier) <= kDelaiRafraichissementProgression) return false;
  FDernier = AMaintenant;
  return true;
}

namespace {

// Tests' replacement of the tick; null when the clock is used.
constinit std::function<uint32_t()>* gTickEssai = nullptr;

uint32_t TickHorloge() {
  // The coarse monotonic clock: a few ms of resolution, a fraction of the fine one's cost.
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1'000'000u);
}

constexpr auto kPeriodeHorlogePartagee = std::chrono::milliseconds(4);

struct THorlogePartagee {
  std::mutex Verrou;
  std::condition_variable Reveil;
  bool Arret = false;
  std::thread Fil;
  int Detenteurs = 0;

  // A window still shown at exit must not leave a joinable thread behind.
  ~THorlogePartagee() {
    if (!Fil.joinable()) return;
    {
      const std::lock_guard verrou(Verrou);
      Arret = true;
    }
    Reveil.notify_one();
    Fil.join();
  }
};

THorlogePartagee& Horloge() {
  static THorlogePartagee horloge;
  return horloge;
}

}  // namespace

namespace detail {
// Off while the tests replace the tick, so that their replacement is what is read.
constinit std::atomic<bool> gHorlogeProgressionActive{false};
// Kept by the helper thread, read by the main thread.
constinit std::atomic<uint32_t> gTickProgressionPartage{0};

uint32_t TickProgressionSansHorloge() { return gTickEssai != nullptr ? (*gTickEssai)() : TickHorloge(); }
}  // namespace detail

namespace {
void ActualiserHorlogeActive() {
  detail::gHorlogeProgressionActive.store(gTickEssai == nullptr && Horloge().Detenteurs > 0, std::memory_order_relaxed);
}
}  // namespace

std::function<uint32_t()> DefinirTickProgression(std::function<uint32_t()> ATick) {
  std::function<uint32_t()> precedent;
  if (gTickEssai != nullptr) {
    precedent = std::move(*gTickEssai);
    delete gTickEssai;
    gTickEssai = nullptr;
  }
  if (ATick) gTickEssai = new std::function<uint32_t()>(std::move(ATick));
  ActualiserHorlogeActive();
  return precedent;
}

void RetenirHorlogeProgression() {
  THorlogePartagee& h = Horloge();
  if (h.Detenteurs++ > 0) return;
  detail::gTickProgressionPartage.store(TickHorloge(), std::memory_order_relaxed);
  h.Arret = false;
  h.Fil = std::thread([&h] {
    std::unique_lock verrou(h.Verrou);
    while (!h.Reveil.wait_for(verrou, kPeriodeHorlogePartagee, [&h] { return h.Arret; }))
      detail::gTickProgressionPartage.store(TickHorloge(), std::memory_order_relaxed);
  });
  ActualiserHorlogeActive();
}

void RelacherHorlogeProgression() {
  THorlogePartagee& h = Horloge();
  if (h.Detenteurs == 0 || --h.Detenteurs > 0) return;
  ActualiserHorlogeActive();
  {
    const std::lock_guard verrou(h.Verrou);
    h.Arret = true;
  }
  h.Reveil.notify_one();
  h.Fil.join();
}

bool HorlogeProgressionRetenue() { return Horloge().Detenteurs > 0; }

}  // namespace korvo
