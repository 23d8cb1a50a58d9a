// The per-thread status of the last table or cursor operation of the calling thread.
#pragma once

#include <cstdint>

namespace korvo {

// 0 when the thread starts.
int32_t EtatDerniereOperationXi();
void DefinirEtatDerniereOperationXi(int32_t etat);

}  // namespace korvo
