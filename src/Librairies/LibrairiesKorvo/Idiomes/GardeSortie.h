// TGardeSortie: runs an action when the scope that holds it ends, however it ends (return or exception).
//   const TGardeSortie sortie([this] { SortirEtat(ENB_LectureDepuisFlux); });
#pragma once

#include <utility>

namespace korvo {

// The action runs while an exception may be unwinding the stack: it must not raise.
template <class F>
class [[nodiscard]] TGardeSortie {
 public:
  explicit TGardeSortie(F action) : FAction(std::move(action)) {}
  ~TGardeSortie() {
    if (FActive) FAction();
  }
  TGardeSortie(const TGardeSortie&) = delete;
  TGardeSortie& operator=(const TGardeSortie&) = delete;

  // The action will not run (the work it would undo was kept).
  void Annuler() noexcept { FActive = false; }

 private:
  F FAction;
  bool FActive = true;
};

}  // namespace korvo
