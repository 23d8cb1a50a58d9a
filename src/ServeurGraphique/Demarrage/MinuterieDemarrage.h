// IMinuterieDemarrage: the repeated timers of the shell's state machines and inactivity lock, behind an interface so
// that tests drive them with a clock of their own; TMinuterieBoucle puts them on the main loop's timers. Main thread
// only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace korvo {

class IMinuterieDemarrage {
 public:
  virtual ~IMinuterieDemarrage() = default;
  // The task every interval until cancelled; a non-zero identifier.
  virtual uint64_t Programmer(std::chrono::milliseconds intervalle, std::function<void()> tache) = 0;
  // Nothing for an identifier already cancelled.
  virtual void Annuler(uint64_t id) = 0;
};

class TMinuterieBoucle : public IMinuterieDemarrage {
 public:
  uint64_t Programmer(std::chrono::milliseconds intervalle, std::function<void()> tache) override;
  void Annuler(uint64_t id) override;
};

}  // namespace korvo
