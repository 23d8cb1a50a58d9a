#include "platform/ThreadPrincipal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace korvo::plateforme {

namespace {
std::atomic<std::thread::id> gThreadPrincipal{};
}

void EnregistrerThreadPrincipal() { gThreadPrincipal.store(std::this_thread::get_id()); }

bool EstThreadPrincipal() { return gThreadPrincipal.load() == std::this_thread::get_id(); }

void VerifierThreadPrincipal(TPositionSource appelant) {
  if (!EstThreadPrincipal()) {
    std::fprintf(stderr, "%s (%s:%u) : appel hors du thread principal\n", appelant.function_name(),
                 appelant.file_name(), static_cast<unsigned>(appelant.line()));
    std::abort();
  }
}

}  // namespace korvo::plateforme
