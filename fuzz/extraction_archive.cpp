// Fuzz target of the base archive extractor: the bytes read as an archive (zip, tar or gzip) and extracted with its
// descriptor, under a new base name (first byte odd) or not, below a temporary root, with small caps. Refusals are
// expected; a crash, a file outside the root, or more bytes than the caps allow, are not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  static const fs::path dossier = fs::temp_directory_path() / ("fuzz_extraction_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dossier / "racine", ec);
  korvo::TLimitesArchive limites;
  limites.TailleMaxEntree = 1 << 16;
  limites.TailleMaxTotale = 1 << 17;
  limites.NombreMaxEntrees = 64;
  try {
    korvo::TExtracteurArchiveBaseComplete extracteur(false, (donnees[0] & 1) ? "Nouvelle" : "",
                                                     korvo::TypeChoixRecuperation{}, (dossier / "racine").string());
    extracteur.GetUnZipper().SetLimites(limites);
    korvo::TMemoryStream flux(donnees + 1, static_cast<int64_t>(taille - 1));
    extracteur.Extraire(flux);
    (void)extracteur.NomBaseExtraite();
  } catch (const std::exception&) {
  }
  uintmax_t total = 0;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.path().filename() != "racine") __builtin_trap();
  for (const auto& e : fs::recursive_directory_iterator(dossier / "racine", ec)) {
    if (e.is_symlink(ec)) __builtin_trap();
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  }
  if (total > limites.TailleMaxTotale) __builtin_trap();
  fs::remove_all(dossier / "racine", ec);
  return 0;
}
