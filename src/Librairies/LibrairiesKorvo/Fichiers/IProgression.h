// IProgression: progress report of long operations, implemented by the dialogs layer.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IProgression : public virtual IInterface {
  KORVO_INTERFACE(IProgression, "{6A0C5E0B-3F5B-4D5E-9C1A-2B7E8D4F1A30}")
 public:
  // Advances the progress display by the given number of steps.
  virtual void Pas(int32_t nombre) = 0;
};

}  // namespace korvo
