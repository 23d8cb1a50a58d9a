// Enabled-state propagation: a container passes its enabled state to every widget inside it, stopping at the
// containers that answer ITransmetteurActivable (they pass it on themselves, from their own enabled change: a
// container calls MAJActivationDesDescandants(isEnabled()) from its QEvent::EnabledChange, which Qt sends when its
// effective state changes, by its own state or an ancestor's). Qt
// already greys the children of a disabled widget; this sets each child's own state, which decides it once the
// container is enabled again. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

class QWidget;

namespace korvo {

using TNotifyEventActivation = std::function<void(QWidget* ASender)>;

// Not counted: a widget answers it by dynamic_cast and forwards each call to its transmitter.
class ITransmetteurActivable {
  KORVO_INTERFACE(ITransmetteurActivable, "{F679E443-7564-4B74-B145-3D02ADFA2758}")
 public:
  virtual TNotifyEventActivation GetSurActivation() = 0;
  virtual void SetSurActivation(TNotifyEventActivation ANotifyEvent) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;

 protected:
  ~ITransmetteurActivable() = default;
};

class TKvTransmetteurActivation {
 public:
  explicit TKvTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}
  ~TKvTransmetteurActivation() { FParent = nullptr; }

  TNotifyEventActivation GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEventActivation ANotifyEvent) { FSurActivation = std::move(ANotifyEvent); }
  // Passes AActivation down, fires SurActivation (sender: the container) when enabling, repaints the container.
  void MAJActivationDesDescandants(bool AActivation);

  static void TransmettreActivation(QWidget* AControl, bool AActivation);
  // Each child not excluded takes AActivation; the walk goes on below every child that is neither excluded nor
  // an ITransmetteurActivable.
  static void TransmettreActivation(QWidget* AControl, bool AActivation, const std::vector<QWidget*>& AExclusions);

 private:
  TNotifyEventActivation FSurActivation;
  QWidget* FParent;
};

}  // namespace korvo
