// Reading zip archives that come from outside (uploaded or archived bases) with libarchive: every entry's name must
// stay in the target folder (no absolute name, no ".." component, no drive or backslash trick), only regular files
// are taken (links, devices and the like refused), and sizes are capped, so that an archive never writes outside its
// folder nor fills the disk. Stateless: safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
// The same check for names written with "\" as separator (read as "/"): false for an absolute name, a drive, a ".."
// component or a NUL; else the name with "/" separators and no "." component in `normalise`.
bool NormaliserNomEntreeArchive(const std::string& nom, std::string& normalise);

// One entry of an archive read by TLecteurArchiveConfinee.
struct TEntreeArchiveConfinee {
  std::string Nom;        // as stored
  std::string Normalise;  // relative, "/" separators
  bool Dossier = false;
  int64_t Taille = -1;  // declared size, -1 when unknown
};

// Reads an archive entry by entry (zip, or with `tousFormats` also tar, gzipped tar and a plain gzip file, whose one
// entry is named after the file without ".gz"). Every entry is checked as it comes: its name (with `antiSlash`, "\"
// is a separator), its kind (regular file or folder), the entry count and the declared sizes against the caps; a
// refused entry raises ArchiveZipConfinee's errors. One reader per pass; not shared between threads.
class TLecteurArchiveConfinee {
 public:
  TLecteurArchiveConfinee(const TSourceArchive& source, const TLimitesArchive& limites = {}, bool tousFormats = false,
                          bool antiSlash = false);
  ~TLecteurArchiveConfinee();
  TLecteurArchiveConfinee(const TLecteurArchiveConfinee&) = delete;
  TLecteurArchiveConfinee& operator=(const TLecteurArchiveConfinee&) = delete;

  // The next entry, checked; nullptr at the end.
  const TEntreeArchiveConfinee* Suivante();
  // The current entry's data into the file at the relative name below the folder (sub-folders created, no link
  // followed out of it, an existing file replaced, mode 0600); answers the path written. The partial file is removed
  // when the copy fails. Without `synchroniser` the file is not flushed: the caller ends with
  // SynchroniserSystemeDeFichiers.
  std::string ExtraireVers(const std::string& dossier, const std::string& nomRelatif, bool synchroniser = true);
  // The current entry's data into memory (within the caps).
  std::string Lire();

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// Flushes the file system holding the folder (syncfs), for files written without their own flush.
void SynchroniserSystemeDeFichiers(const std::string& dossier);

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
