#include "ServeurGraphique/Demarrage/InstanceUnique.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace fs = std::filesystem;

TInstanceUnique::~TInstanceUnique() { Rendre(); }

fs::path TInstanceUnique::CheminVerrou(const std::string& nom) {
  std::string fichier;
  for (const char c : nom)
    fichier += (c == ' ' || c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
  return plateforme::DossierExecution() / (fichier + ".verrou");
}

bool TInstanceUnique::Prendre(const std::string& nom) {
  if (FDescripteur >= 0) return true;
  const fs::path chemin = CheminVerrou(nom);
  const fs::path dossier = chemin.parent_path();
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
    throw Exception(Format("Dossier d'exécution %s : %s", {dossier.string(), std::string(std::strerror(errno))}));
  // A folder of another owner or open to others is not ours to lock in.
  struct stat etat {};
  if (::lstat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid() ||
      (etat.st_mode & 077) != 0)
    throw Exception(Format("Dossier d'exécution %s : non privé", {dossier.string()}));
  const int descripteur = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descripteur < 0) throw Exception(Format("Verrou %s : %s", {chemin.string(), std::string(std::strerror(errno))}));
  if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
    const int erreur = errno;
    ::close(descripteur);
    if (erreur == EWOULDBLOCK) return false;
    throw Exception(Format("Verrou %s : %s", {chemin.string(), std::string(std::strerror(erreur))}));
  }
  FDescripteur = descripteur;
  return true;
}

void TInstanceUnique::Rendre() {
  if (FDescripteur < 0) return;
  ::close(FDescripteur);
  FDescripteur = -1;
}

}  // namespace korvo
