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

void VerifierThreadPrincipal(const char* operation) {
  if (!EstThreadPrincipal()) {
    std::fprintf(stderr, "%s: appel hors du thread principal\n", operation);
    std::abort();
  }
}

}  // namespace korvo::plateforme
