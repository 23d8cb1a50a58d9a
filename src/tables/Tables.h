// Initialisation of the in-memory table library. Its units register nothing of their own: it initialises the
// libraries below it, so that a program using tables calls this one function.
#pragma once

namespace korvo {

// Called on the main thread at start-up; calling it again does nothing.
void InitialiserTables();

}  // namespace korvo
