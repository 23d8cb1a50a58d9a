// The data folder of a benchmark that flushes: beside the build, on a real disk (a temporary folder may be in
// memory, where a flush costs nothing); one per process and name, created at the first call.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace korvo::bench {

inline std::string DossierSurDisque(const std::string& nom) {
  auto d = std::filesystem::current_path() / (nom + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(d);
  return d.string();
}

}  // namespace korvo::bench
