// The data folder of a benchmark that flushes: beside the build, on a real disk (a temporary folder may be in
// memory, where a flush costs nothing); one per process and name, created at the first call and removed with
// everything in it when the process ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace korvo::bench {

inline std::string DossierSurDisque(const std::string& nom) {
  struct TDossiers {
    std::vector<std::filesystem::path> Crees;
    ~TDossiers() {
      std::error_code e;
      for (const auto& d : Crees) std::filesystem::remove_all(d, e);
    }
  };
  static TDossiers dossiers;
  auto d = std::filesystem::current_path() / (nom + "_" + std::to_string(getpid()));
  if (std::filesystem::create_directories(d)) dossiers.Crees.push_back(d);
  return d.string();
}

}  // namespace korvo::bench
