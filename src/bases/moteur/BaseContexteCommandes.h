// The stored base that a command being read finds through its formatter's serialisation context.
#pragma once

#include "serialisation/ContexteSerialisation.h"

namespace korvo {

class IBaseFichier;

// The context as a stored base, nil when it is none (dynamic_cast). The cast walks the base's whole class graph
// comparing type names, for every command read; the last context that was a base is remembered, so the commands
// of one reading pay for it once. Any thread.
IBaseFichier* BaseDesCommandes(IContexteSerialisation* contexte);
// Called by a base as it is destroyed: a later object at its address is cast again.
void OublierBaseDesCommandes(const IBaseFichier* base);

}  // namespace korvo
