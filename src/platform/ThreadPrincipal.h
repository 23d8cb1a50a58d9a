// Identity of the process's main thread: tables, bases, registries and services belong to it.
#pragma once

namespace korvo::plateforme {

// Records the calling thread as the main thread (called once, when the foundation initialises).
void EnregistrerThreadPrincipal();
bool EstThreadPrincipal();
// Aborts with a diagnostic when called off the main thread (entry points that are main-thread only).
void VerifierThreadPrincipal(const char* operation);

}  // namespace korvo::plateforme
