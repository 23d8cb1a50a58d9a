#include "platform/FichierPartage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvo::plateforme {

namespace {
bool EcrireTout(int fd, const char* octets, size_t n) {
  while (n > 0) {
    const ssize_t ecrits = ::write(fd, octets, n);
    if (ecrits < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets += ecrits;
    n -= static_cast<size_t>(ecrits);
  }
  return true;
}
}  // namespace

TFichierPartage::~TFichierPartage() { Fermer(); }

void TFichierPartage::Fermer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
}

// One stat of the path: whether it names the open file, and then its size.
bool TFichierPartage::NommeLeFichierOuvert(int64_t* taille) const {
  struct stat nomme {};
  if (FDescripteur < 0 || ::stat(FChemin.c_str(), &nomme) != 0 ||
      static_cast<uint64_t>(nomme.st_dev) != FPeripherique || static_cast<uint64_t>(nomme.st_ino) != FInode)
    return false;
  if (taille) *taille = static_cast<int64_t>(nomme.st_size);
  return true;
}

bool TFichierPartage::OuvrirChemin() {
  Fermer();
  FDescripteur = ::open(FChemin.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (FDescripteur < 0) return false;
  struct stat ouvert {};
  if (::fstat(FDescripteur, &ouvert) != 0) {
    Fermer();
    return false;
  }
  FPeripherique = static_cast<uint64_t>(ouvert.st_dev);
  FInode = static_cast<uint64_t>(ouvert.st_ino);
  return true;
}

bool TFichierPartage::Ouvrir() {
  if (NommeLeFichierOuvert(nullptr)) return true;
  return OuvrirChemin();
}

bool TFichierPartage::Verrouiller() {
  // A file replaced between the open and the lock is seen under the lock; a few turns bound a path that keeps
  // changing under us.
  for (int tour = 0; tour < 4 && FDescripteur >= 0; ++tour) {
    int r;
    do r = ::flock(FDescripteur, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) return false;
    if (NommeLeFichierOuvert(&FTailleAuVerrouillage)) return true;
    ::flock(FDescripteur, LOCK_UN);
    if (!OuvrirChemin()) return false;
  }
  return false;
}

void TFichierPartage::Deverrouiller() {
  if (FDescripteur >= 0) ::flock(FDescripteur, LOCK_UN);
}

int64_t TFichierPartage::Taille() const {
  struct stat s {};
  if (FDescripteur < 0 || ::fstat(FDescripteur, &s) != 0) return -1;
  return static_cast<int64_t>(s.st_size);
}

bool TFichierPartage::EcrireALaFin(std::string_view octets) {
  // O_APPEND: every write goes to the end, whoever else wrote since.
  return FDescripteur >= 0 && EcrireTout(FDescripteur, octets.data(), octets.size());
}

bool TFichierPartage::Tronquer() { return FDescripteur >= 0 && ::ftruncate(FDescripteur, 0) == 0; }

bool TFichierPartage::CopierVers(const std::string& destination) const {
  if (FDescripteur < 0) return false;
  const int cible = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (cible < 0) return false;
  bool ok = CopierVers(cible);
  if (::close(cible) != 0) ok = false;
  if (!ok) ::unlink(destination.c_str());
  return ok;
}

bool TFichierPartage::CopierVers(int cible) const {
  if (FDescripteur < 0 || cible < 0) return false;
  char tampon[65536];
  off_t position = 0;
  for (;;) {
    const ssize_t lus = ::pread(FDescripteur, tampon, sizeof tampon, position);
    if (lus < 0 && errno == EINTR) continue;
    if (lus <= 0) return lus == 0;
    if (!EcrireTout(cible, tampon, static_cast<size_t>(lus))) return false;
    position += lus;
  }
}

}  // namespace korvo::plateforme
