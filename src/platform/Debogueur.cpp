#include "platform/Debogueur.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace korvo::plateforme {

bool DebogueurPresent() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("TracerPid:", 0) == 0) return std::strtol(ligne.c_str() + 10, nullptr, 10) != 0;
  return false;
}

void PointArret() { std::raise(SIGTRAP); }

void ArretAvecCoreDump() { std::abort(); }

}  // namespace korvo::plateforme
