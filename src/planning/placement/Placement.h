// Initialisation of the placement engine's library, called once at start-up after the serialisation library's.
#pragma once

namespace korvo {

// Declares the engine's serialisable classes; later calls do nothing.
void InitialiserPlacement();

}  // namespace korvo
