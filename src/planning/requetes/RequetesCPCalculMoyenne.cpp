#include "planning/requetes/RequetesCPCalculMoyenne.h"

#include <cmath>

namespace korvo {

TypeNote ReelEnNote(double AValeur) {
  if (!std::isfinite(AValeur)) return NoteAucuneValeur;
  const double absolu = std::fabs(AValeur);
  double entier = std::trunc(absolu);
  double centiemes = std::trunc((absolu - entier) * 100.0 + 0.01);
  if (centiemes >= 100.0) {  // 2.9999 is 3.00, not 2 and 100 hundredths
    entier += 1.0;
    centiemes -= 100.0;
  }
  const auto partie = static_cast<uint32_t>(std::fmod(entier, 128.0));
  const TypeNote note = FabriquerNote(partie, static_cast<uint8_t>(centiemes));
  return AValeur < 0 ? NoteNegative(note) : note;
}

}  // namespace korvo
