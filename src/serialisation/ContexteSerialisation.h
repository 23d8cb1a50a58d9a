// IContexteSerialisation: the context that a caller attaches to a formatter for the objects it writes or reads
// (the stored base being read, for instance). The formatters only hold it and hand it out.
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IContexteSerialisation : public virtual IInterface {
  KORVO_INTERFACE(IContexteSerialisation, "{DA595CE1-7C2E-4397-A48F-54044ED3DF8C}")
};

}  // namespace korvo
