// A temporary folder removed with its content when the fixture goes.
#pragma once

#include <filesystem>

namespace korvo::tests {

class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  const std::filesystem::path& Chemin() const { return FChemin; }
  std::filesystem::path operator/(const std::filesystem::path& nom) const { return FChemin / nom; }

 private:
  std::filesystem::path FChemin;
};

}  // namespace korvo::tests
