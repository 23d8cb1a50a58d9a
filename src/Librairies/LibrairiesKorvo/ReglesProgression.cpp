#include "Librairies/LibrairiesKorvo/ReglesProgression.h"

#include <time.h>
#include <algorithm>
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
std::function<uint32_t()>& TickCourant() {
  static std::function<uint32_t()> tick;
  return tick;
}
}  // namespace

uint32_t TickProgression() {
  if (TickCourant()) return TickCourant()();
  // The coarse monotonic clock (a few ms of resolution, far below the 250 ms throttle) costs a fraction of the fine
  // one, and a long loop reads it at every step.
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1'000'000u);
}

std::function<uint32_t()> DefinirTickProgression(std::function<uint32_t()> ATick) {
  return std::exchange(TickCourant(), std::move(ATick));
}

}  // namespace korvo
