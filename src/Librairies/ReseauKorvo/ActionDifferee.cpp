#include "Librairies/ReseauKorvo/ActionDifferee.h"

#include <chrono>

#include "platform/BoucleEvenements.h"

namespace korvo {

using plateforme::TBoucleEvenements;

TActionDifferee::TActionDifferee(int32_t delaiMs, std::function<void()> action)
    : FDelaiMs(delaiMs), FAction(std::move(action)) {}

TActionDifferee::~TActionDifferee() { Annuler(); }

void TActionDifferee::ArmerLancement() {
  Annuler();
  FMinuterie = TBoucleEvenements::Principale().ProgrammerMinuterie(
      std::chrono::milliseconds(FDelaiMs),
      [this] {
        FMinuterie = 0;
        if (FAction) FAction();
      },
      false);
}

void TActionDifferee::Annuler() {
  if (FMinuterie != 0) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  FMinuterie = 0;
}

}  // namespace korvo
