// Initialisation of the stored-base library: the libraries below it, then the classes and interfaces of its units,
// so that base files, commands and results can be read back from their names.
#pragma once

namespace korvo {

// Called on the main thread before the first base is made (a base's constructor calls it too); calling it again
// does nothing.
void InitialiserBases();

}  // namespace korvo
