// TKvCustomFrame / TKvFrame: a reusable piece of a window, built by its class's code inside a window or another
// frame. Creer<T> makes a frame and runs its build step (ConstruireFiche, the controls and handlers of a designed
// frame) then its loading completion (Loaded); a frame whose build step builds nothing, TKvFrame itself among them,
// is 320 × 240. The frame paints nothing of its own. Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <utility>

namespace korvo {

class TKvCustomFrame : public QWidget {
 public:
  explicit TKvCustomFrame(QWidget* AOwner = nullptr);

  template <class T, class... A>
  static T* Creer(A&&... AArguments) {
    T* frame = new T(std::forward<A>(AArguments)...);
    frame->Construire();
    return frame;
  }

  // The build step, then Loaded, then the end of construction (ApresConstruction).
  void Construire();

 protected:
  // Builds the designed frame's controls and handlers; False when it builds nothing.
  virtual bool ConstruireFiche() { return false; }
  virtual void Loaded() {}
  virtual void ApresConstruction() {}
};

class TKvFrame : public TKvCustomFrame {
 public:
  using TKvCustomFrame::TKvCustomFrame;
};

}  // namespace korvo
