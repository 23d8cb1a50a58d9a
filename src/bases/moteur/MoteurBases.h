// Initialisation of the base-file engine: the libraries below it, then the classes and interfaces of its units, so
// that base files and their commands can be read back from their names.
#pragma once

namespace korvo {

// Called on the main thread before the first base file is read (InitialiserBases calls it first); calling it again
// does nothing.
void InitialiserMoteurBases();

}  // namespace korvo
