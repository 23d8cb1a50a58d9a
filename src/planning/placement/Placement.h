// Initialisation of the placement engine's library, called once at start-up on the main thread, after the
// serialisation library's.
#pragma once

namespace korvo {

// The library's initialisation: the in-memory tables and below first, then the engine's serialisable classes and
// the start-up coefficients of course place values; later calls do nothing.
void InitialiserPlacement();

}  // namespace korvo
