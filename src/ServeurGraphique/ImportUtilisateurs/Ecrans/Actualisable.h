// IActualisable: a screen that can refresh itself. The users list passes itself as one to the import dialogs, which
// call it after each import; the server windows, above this library, take the same interface for their screens.
// Threads: main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IActualisable : public virtual IInterface {
  KORVO_INTERFACE(IActualisable, "{65E52504-1C53-40C4-9EF8-40BB307867AB}")
 public:
  virtual void Actualiser() = 0;

 protected:
  ~IActualisable() = default;
};

}  // namespace korvo
