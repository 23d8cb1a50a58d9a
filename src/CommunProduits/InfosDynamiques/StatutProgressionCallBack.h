// TStatutProgressionCallBack: the progress callback of the update's download: called on the transfer's thread, it
// stops the transfer once its abort flag is set, otherwise posts the progress to the main loop, where the window
// shows it (only when the percentage changes). Abandonner may be called from any thread; the callback outlives
// neither its owner nor the transfer (the owner joins the transfer first).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace korvo {

// MulDiv(AProgression, 100, AMaximum): rounded to the nearest, halves away from zero; 0 when the maximum is not
// positive.
int32_t PourcentageProgression(int64_t AProgression, int64_t AMaximum);

class TStatutProgressionCallBack {
 public:
  // Runs on the main loop with the progress and the maximum.
  using TNotification = std::function<void(int64_t AProgression, int64_t AMaximum)>;
  explicit TStatutProgressionCallBack(TNotification ANotification);
  // No notification runs after this (those already posted are dropped).
  ~TStatutProgressionCallBack();

  // The transfer's thread: false once aborted (the transfer then stops).
  bool OnProgress(int64_t AProgression, int64_t AMaximum);
  void Abandonner() { FAbandon = true; }
  bool Abandonne() const { return FAbandon; }

 private:
  struct TEtat;
  std::shared_ptr<TEtat> FEtat;
  std::atomic<bool> FAbandon = false;
  std::atomic<int32_t> FDernier = -1;
};

}  // namespace korvo
