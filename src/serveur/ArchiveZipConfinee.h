// Reading zip archives that come from outside (uploaded or archived bases) with libarchive: every entry's name must
// stay in the target folder (no absolute name, no ".." component, no drive or backslash trick), only regular files
// are taken (links, devices and the like refused), and sizes are capped, so that an archive never writes outside its
// folder nor fills the disk. Stateless: safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ArchiveZipConfinee, Illisible, "Archive illisible : %s");
KORVO_RS(ArchiveZipConfinee, EntreeRefusee, "Entrée d'archive refusée : %s");
KORVO_RS(ArchiveZipConfinee, TropGrande, "Archive trop volumineuse (au plus %s octets)");

struct TLimitesArchive {
  uint64_t TailleMaxEntree = uint64_t{4} << 30;  // bytes of one extracted file
  uint64_t TailleMaxTotale = uint64_t{8} << 30;  // bytes of all extracted files
  uint32_t NombreMaxEntrees = 100000;
};

// The archive's bytes in memory, or its file.
struct TSourceArchive {
  std::string Fichier;
  const uint8_t* Octets = nullptr;
  size_t Taille = 0;
};

// Whether an entry name may be extracted below a folder: relative, no ".." component, no backslash or drive letter.
bool NomEntreeArchiveAdmis(const std::string& nom);

// Extracts the first regular entry whose name `choisir` accepts into the file `cible` (replaced). False when no
// entry is accepted. Raises ArchiveZipConfinee's errors when the archive cannot be read, when the accepted entry (or
// any entry read before it) has a refused name or is not a regular file, or when it exceeds the caps (the partial
// file is then removed).
bool ExtrairePremiereEntree(const TSourceArchive& source, const std::function<bool(const std::string& nom)>& choisir,
                            const std::string& cible, const TLimitesArchive& limites = {});

// Extracts every entry below the folder (created when missing), keeping the entries' sub-folders; answers the
// files written. Nothing is written when an entry is refused (the names are all checked first); a failure while
// writing removes the files written so far. Raises as ExtrairePremiereEntree.
std::vector<std::string> ExtraireArchive(const TSourceArchive& source, const std::string& dossier,
                                         const TLimitesArchive& limites = {});

}  // namespace korvo
