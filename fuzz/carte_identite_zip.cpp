// Fuzz target of the zip archives read for identity cards and extractions: the first ".zek" entry extracted to a
// file (first byte even) or the whole archive extracted below a folder (first byte odd), with small caps. Refusals
// are expected; a crash, a file beside the target, or more bytes than the caps allow, are not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "serveur/ArchiveZipConfinee.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  static const fs::path dossier = fs::temp_directory_path() / ("fuzz_carte_zip_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dossier / "cible", ec);
  korvo::TLimitesArchive limites;
  limites.TailleMaxEntree = 1 << 16;
  limites.TailleMaxTotale = 1 << 17;
  limites.NombreMaxEntrees = 64;
  const korvo::TSourceArchive source{{}, donnees + 1, taille - 1};
  try {
    if (donnees[0] & 1)
      korvo::ExtraireArchive(source, (dossier / "cible").string(), limites);
    else
      korvo::ExtrairePremiereEntree(
          source, [](const std::string& nom) { return korvo::FinitParSansCasseAscii(nom, ".zek"); },
          (dossier / "cible" / "base.zek").string(), limites);
  } catch (const std::exception&) {
  }
  uintmax_t total = 0;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.path().filename() != "cible") __builtin_trap();
  for (const auto& e : fs::recursive_directory_iterator(dossier / "cible", ec))
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  if (total > limites.TailleMaxTotale) __builtin_trap();
  fs::remove_all(dossier / "cible", ec);
  return 0;
}
