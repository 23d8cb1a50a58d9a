#include "DossierTemporaire.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace korvo::tests {

DossierTemporaire::DossierTemporaire() {
  std::string modele = (std::filesystem::temp_directory_path() / "korvo-test-XXXXXX").string();
  if (mkdtemp(modele.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  FChemin = modele;
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  std::filesystem::remove_all(FChemin, ec);
}

}  // namespace korvo::tests
