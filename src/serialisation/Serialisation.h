// Initialisation of the serialisation library: registers the interfaces and declares the classes of its units
// (each unit once), so that readers can re-create them from their names.
#pragma once

namespace korvo {

// Called at start-up on the main thread (it initialises the foundation first); calling it again does nothing.
void InitialiserSerialisation();

}  // namespace korvo
