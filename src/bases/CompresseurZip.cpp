#include "bases/CompresseurZip.h"

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {

void TCompresseurZip::ApresConstruction() {
  TObjet::ApresConstruction();
  if (FFichierInitial.empty()) return;
  SetFichier(NomFichierZip(FFichierInitial, FForcerZip));
}

std::string TCompresseurZip::NomFichierZip(const std::string& fichier, bool forcer) {
  const std::string extension = std::filesystem::path(fichier).extension().string();
  if (extension.empty() || (forcer && !EgalesSansCasseAscii(extension, ".zip"))) return fichier + ".zip";
  return fichier;
}

}  // namespace korvo
