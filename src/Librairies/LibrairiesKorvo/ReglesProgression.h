// The value rules of IProgression, shared by the wait windows and the headless form: what each write does to the
// minimum, maximum and value, and whether it asks a refresh at once or a throttled one; the 250 ms throttle on a
// 32-bit millisecond tick. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"

namespace korvo {

enum class TypeRafraichissementProgression { Aucun, Immediat, Limite };

struct TValeursProgression {
  uint32_t ValeurMin = 0;
  uint32_t ValeurMax = 100;
  uint32_t Valeur = 0;
  TypeOptionsProgression Options = 0;

  TypeRafraichissementProgression SetValeur(uint32_t AValeur);
  TypeRafraichissementProgression SetValeurMin(uint32_t AValeur);
  TypeRafraichissementProgression SetValeurMax(uint32_t AValeur);
  TypeRafraichissementProgression Progresser(uint32_t APas);
  // The bar's text: the value, or the remaining count with OP_Restant (not with OP_Decroissant).
  std::string TexteProgression() const;
};

// The delay under which a throttled refresh does nothing.
inline constexpr uint32_t kDelaiRafraichissementProgression = 250;

class TLimiteurRafraichissement {
 public:
  // True, and `maintenant` becomes the last refresh, when more than 250 ms passed since it (the difference is taken
  // modulo 2^32, so the wrap of the tick is harmless).
  bool Autoriser(uint32_t AMaintenant);
  uint32_t Dernier() const { return FDernier; }
  void SetDernier(uint32_t ADernier) { FDernier = ADernier; }

 private:
  uint32_t FDernier = 0;
};

// The millisecond tick of the throttles: the coarse monotonic clock, truncated to 32 bits. While the shared clock
// is held, the value it keeps (one relaxed load instead of a clock read at every step of a long loop).
inline uint32_t TickProgression();
// The shared clock: a helper thread refreshing the tick every few milliseconds (far below the 250 ms throttle), run
// while a windowed progress is shown. Counted: the first hold starts it, the last release stops it. Main thread.
void RetenirHorlogeProgression();
void RelacherHorlogeProgression();
bool HorlogeProgressionRetenue();

namespace detail {
// The shared clock's state, read by the inline tick (written by ReglesProgression.cpp only).
extern constinit std::atomic<bool> gHorlogeProgressionActive;
extern constinit std::atomic<uint32_t> gTickProgressionPartage;
// The clock, or the tests' replacement.
uint32_t TickProgressionSansHorloge();
}  // namespace detail

inline uint32_t TickProgression() {
  if (detail::gHorlogeProgressionActive.load(std::memory_order_relaxed))
    return detail::gTickProgressionPartage.load(std::memory_order_relaxed);
  return detail::TickProgressionSansHorloge();
}
// Replaces the tick (tests); an empty function puts the coarse clock back. Answers the previous one.
std::function<uint32_t()> DefinirTickProgression(std::function<uint32_t()> ATick);

}  // namespace korvo
