#include "CommunProduits/ImportExportEcrans/NomsFichiersAuto.h"

#include <filesystem>

namespace korvo {

namespace fs = std::filesystem;

std::string CheminFormatAuto(const std::string& ANomFormat, const std::string& ADossier, const std::string& ADefaut) {
  const fs::path nom(ANomFormat.empty() ? ADefaut : ANomFormat);
  if (nom.is_absolute() || ADossier.empty()) return nom.string();
  return (fs::path(ADossier) / nom).string();
}

bool FichierExiste(const std::string& AChemin) {
  std::error_code ec;
  return !AChemin.empty() && fs::path(AChemin).is_absolute() && fs::is_regular_file(AChemin, ec);
}

std::string NomFichierSansBlanc(const std::string& ANom, const std::string& ADefaut) {
  return ANom.find_first_not_of(" \t") == std::string::npos ? ADefaut : ANom;
}

}  // namespace korvo
