// Runs the main loop until a condition holds or a delay passes (the tests of the network library).
#pragma once

#include <chrono>
#include <functional>

#include "platform/BoucleEvenements.h"

namespace korvo::tests {

// True when the condition held before the delay.
inline bool AttendreQue(const std::function<bool()>& condition, std::chrono::milliseconds delai) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto fin = std::chrono::steady_clock::now() + delai;
  // A tick so that the wait never blocks past the delay.
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(5), [] {});
  bool vrai = condition();
  while (!vrai && std::chrono::steady_clock::now() < fin) {
    boucle.AttendreUnMessage();
    vrai = condition();
  }
  boucle.AnnulerMinuterie(minuterie);
  return vrai;
}

}  // namespace korvo::tests
