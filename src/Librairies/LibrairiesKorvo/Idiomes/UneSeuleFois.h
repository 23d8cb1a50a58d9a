// UneSeuleFois: runs an action the first time its call site is reached, never again. The one-shot
// initialisations of the units are written with it:
//   void InitialiserResultat() {
//     UneSeuleFois([] { InitialiserExceptionSerialisable(); DeclarerMetaInfoClasse<TResultat>(); });
//   }
#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

namespace korvo {

// Each lambda written at a call site is a type of its own, hence a flag of its own. The site counts as done before
// the action runs, so that an initialisation reached again through those it calls returns at once, and an action
// that raises is not run again. Meant for the main thread, where the registries live: another thread arriving
// while the action runs returns without waiting for it.
template <class F>
void UneSeuleFois(F&& action) {
  static_assert(std::is_class_v<std::remove_cvref_t<F>>, "UneSeuleFois takes a lambda written at its call site");
  static std::atomic<bool> fait{false};
  if (fait.exchange(true, std::memory_order_acq_rel)) return;
  std::forward<F>(action)();
}

}  // namespace korvo
