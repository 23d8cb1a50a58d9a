// IModeCommit: the application-wide switch that suspends the recording of modification commands, reached
// through the extension registry (GetModeCommit; none registered means commands are recorded).
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IModeCommit : public virtual IInterface {
  KORVO_INTERFACE(IModeCommit, "{A4C27E90-58D1-4B3F-9E06-3D81F5B2C7A9}")
 public:
  // True: no change records a command.
  virtual bool SansCommandes() = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetModeCommit, IModeCommit)

}  // namespace korvo
