// TActionDifferee: an action run once on the main thread after a delay, postponed by each new arming.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace korvo {

class TActionDifferee {
 public:
  TActionDifferee(int32_t delaiMs, std::function<void()> action);
  ~TActionDifferee();
  TActionDifferee(const TActionDifferee&) = delete;
  TActionDifferee& operator=(const TActionDifferee&) = delete;

  // (Re)starts the delay: the action runs once, `delai` after the last arming.
  void ArmerLancement();
  // Drops a pending run.
  void Annuler();
  bool EstArmee() const { return FMinuterie != 0; }

 private:
  int32_t FDelaiMs;
  std::function<void()> FAction;
  uint64_t FMinuterie = 0;
};

}  // namespace korvo
