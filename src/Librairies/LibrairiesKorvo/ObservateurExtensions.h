// An observer of the process-wide extension registry: told of each GUID added and of each GUID removed (the one asked
// first, then the other GUIDs of the same implementation), in order. For tests of a composition; one observer at a
// time. Main thread only.
#pragma once

#include <functional>

#include "Librairies/LibrairiesKorvo/Guid.h"

namespace korvo {

// `ajout` true for an addition, false for a removal. An empty function removes the observer.
using TObservateurExtensions = std::function<void(bool ajout, const TGUID& guid)>;
void DefinirObservateurExtensions(TObservateurExtensions observateur);

}  // namespace korvo
