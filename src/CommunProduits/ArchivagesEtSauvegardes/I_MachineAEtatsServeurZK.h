// IMachineAEtatsServeurZK: the data server's state machine as the backup and archive screens drive it (moved to a
// state; the shell implements and registers it); its accessor answers nil when none is registered. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

namespace korvo {

// The states these screens move the machine to.
enum TypeEtatZkServeur : uint8_t { EHS_ServeurInactif, EHS_ServeurAReactiver };

class IMachineAEtatsServeurZK : public virtual IInterface {
  KORVO_INTERFACE(IMachineAEtatsServeurZK, "{2C6F0B84-5D1E-4A3B-9E27-8B4D61C0F3A5}")
 public:
  virtual void PasserEnEtat(TypeEtatZkServeur AEtat) = 0;

 protected:
  ~IMachineAEtatsServeurZK() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetMachineAEtatsServeurZK, IMachineAEtatsServeurZK)

}  // namespace korvo
