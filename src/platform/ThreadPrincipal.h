// Identity of the process's main thread: tables, bases, registries and services belong to it.
#pragma once

#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#else
// clang before 15 with libstdc++ (the fuzz build) has only the experimental form, with the same members.
#include <experimental/source_location>
#endif

namespace korvo::plateforme {

#if defined(__cpp_lib_source_location)
using TPositionSource = std::source_location;
#else
using TPositionSource = std::experimental::source_location;
#endif

// Records the calling thread as the main thread (called once, when the foundation initialises).
void EnregistrerThreadPrincipal();
bool EstThreadPrincipal();
// Aborts with a diagnostic naming the calling function and its place when called off the main thread (entry points
// that are main-thread only).
void VerifierThreadPrincipal(TPositionSource appelant = TPositionSource::current());
// For call sites written before the source location: the name they give is not used, the caller's place is.
inline void VerifierThreadPrincipal(const char*, TPositionSource appelant = TPositionSource::current()) {
  VerifierThreadPrincipal(appelant);
}

}  // namespace korvo::plateforme
