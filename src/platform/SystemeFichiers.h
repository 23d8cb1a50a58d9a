// The file-system calls through which stored files are written: open, positioned write, flush, truncate, rename
// and folder flush. One seam, so that tests can put an injector in place of the system (a failing call, a power
// loss) and benchmarks can count the flushes.
#pragma once

#include <sys/types.h>

#include <string>

namespace korvo::plateforme {

// Each operation answers as the system call it stands for: -1 (or a short count) with errno set on failure.
class ISystemeFichiers {
 public:
  virtual ~ISystemeFichiers() = default;
  // open(2).
  virtual int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) = 0;
  // pwrite(2).
  virtual ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) = 0;
  // fdatasync(2) (the data and the size), or fsync(2) with `complet` (the inode's metadata too).
  virtual int Forcer(int fd, bool complet) = 0;
  // ftruncate(2).
  virtual int Tronquer(int fd, off_t taille) = 0;
  // rename(2).
  virtual int Renommer(const std::string& source, const std::string& cible) = 0;
  // fsync(2) of the folder, which makes the names created or renamed in it durable.
  virtual int ForcerDossier(const std::string& dossier) = 0;
};

// The calls of the system itself.
ISystemeFichiers& SystemeFichiersReel();
// The seam in use: the system's unless a test put another in place.
ISystemeFichiers& SystemeFichiers();
// Puts `systeme` in place of the system (nil puts the system back) and answers the one it replaces. For tests and
// benchmarks, while no other thread writes files through the seam.
ISystemeFichiers* DefinirSystemeFichiers(ISystemeFichiers* systeme);

// The folder of a path ("." for a bare name).
std::string DossierDe(const std::string& chemin);

}  // namespace korvo::plateforme
