#include "Librairies/LibrairiesKorvo/PileActions.h"

namespace korvo {

void TPileActions::Empiler(std::unique_ptr<TAction> action) {
  if (action) FActions.push_back(std::move(action));
}

std::unique_ptr<TAction> TPileActions::Depiler() {
  if (FActions.empty()) return nullptr;
  std::unique_ptr<TAction> action = std::move(FActions.back());
  FActions.pop_back();
  return action;
}

void TPileActions::Defaire() {
  while (std::unique_ptr<TAction> action = Depiler()) action->Defaire();
}

}  // namespace korvo
