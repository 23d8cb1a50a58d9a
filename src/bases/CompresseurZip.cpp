#include "bases/CompresseurZip.h"

#include <filesystem>

namespace korvo {

void TCompresseurZip::ApresConstruction() {
  TObjet::ApresConstruction();
  if (FFichierInitial.empty()) return;
  std::string fichier = FFichierInitial;
  if (FForcerZip) fichier = std::filesystem::path(fichier).replace_extension(".zip").string();
  SetFichier(fichier);
}

}  // namespace korvo
