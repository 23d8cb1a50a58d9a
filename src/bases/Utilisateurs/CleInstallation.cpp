#include "bases/Utilisateurs/CleInstallation.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

struct TEtatCle {
  std::mutex Verrou;
  std::optional<fs::path> Chemin;
  std::optional<TypeCleInstallation> Cle;
};
TEtatCle& Etat() {
  static TEtatCle etat;
  return etat;
}

fs::path CheminParDefaut() { return plateforme::DossierDonneesCommunes() / "Secrets" / "cle-installation"; }

[[noreturn]] void Lever(const TChaineRessource& texte, const fs::path& chemin, int erreur) {
  throw Exception(Format(texte, {chemin.string(), std::string(std::strerror(erreur))}));
}

bool LireTout(int fd, uint8_t* octets, size_t n) {
  size_t fait = 0;
  while (fait < n) {
    const ssize_t lu = ::read(fd, octets + fait, n - fait);
    if (lu < 0 && errno == EINTR) continue;
    if (lu <= 0) return false;
    fait += static_cast<size_t>(lu);
  }
  return true;
}

TypeCleInstallation Lire(const fs::path& chemin, int fd) {
  struct stat infos {};
  if (::fstat(fd, &infos) != 0) Lever(CleInstallation_RS_LectureImpossible, chemin, errno);
  if ((infos.st_mode & 077) != 0) throw Exception(Format(CleInstallation_RS_DroitsTropOuverts, {chemin.string()}));
  TypeCleInstallation cle{};
  uint8_t deTrop;
  if (infos.st_size != static_cast<off_t>(cle.size()) || !LireTout(fd, cle.data(), cle.size()) ||
      ::read(fd, &deTrop, 1) != 0)
    throw Exception(Format(CleInstallation_RS_FichierInvalide, {chemin.string()}));
  return cle;
}

// Made under a temporary name, synced, then linked to its name: a crash leaves no partial key, and two processes
// starting together keep the same key (the second link fails and that process reads the first one's).
TypeCleInstallation Creer(const fs::path& chemin) {
  std::error_code ignoree;
  fs::create_directories(chemin.parent_path(), ignoree);
  ::chmod(chemin.parent_path().c_str(), 0700);
  TypeCleInstallation cle{};
  if (RAND_bytes(cle.data(), static_cast<int>(cle.size())) != 1)
    throw Exception(Format(CleInstallation_RS_CreationImpossible, {chemin.string(), std::string("RAND_bytes")}));
  const fs::path temporaire = chemin.string() + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Lever(CleInstallation_RS_CreationImpossible, chemin, errno);
  const bool ecrit = ::write(fd, cle.data(), cle.size()) == static_cast<ssize_t>(cle.size()) && ::fsync(fd) == 0;
  const int erreur = errno;
  ::close(fd);
  if (!ecrit) {
    ::unlink(temporaire.c_str());
    Lever(CleInstallation_RS_CreationImpossible, chemin, erreur);
  }
  const bool lie = ::link(temporaire.c_str(), chemin.c_str()) == 0;
  const int erreurLien = errno;
  ::unlink(temporaire.c_str());
  if (!lie && erreurLien != EEXIST) Lever(CleInstallation_RS_CreationImpossible, chemin, erreurLien);
  if (const int dossier = ::open(chemin.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dossier >= 0) {
    ::fsync(dossier);
    ::close(dossier);
  }
  if (lie) return cle;
  const int existant = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (existant < 0) Lever(CleInstallation_RS_LectureImpossible, chemin, errno);
  TypeCleInstallation lue{};
  try {
    lue = Lire(chemin, existant);
  } catch (...) {
    ::close(existant);
    throw;
  }
  ::close(existant);
  return lue;
}

}  // namespace

fs::path TCleInstallation::Chemin() {
  TEtatCle& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  return etat.Chemin ? *etat.Chemin : CheminParDefaut();
}

void TCleInstallation::DefinirChemin(const fs::path& chemin) {
  TEtatCle& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  if (chemin.empty())
    etat.Chemin.reset();
  else
    etat.Chemin = chemin;
  etat.Cle.reset();
}

TypeCleInstallation TCleInstallation::Cle() {
  TEtatCle& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  if (etat.Cle) return *etat.Cle;
  const fs::path chemin = etat.Chemin ? *etat.Chemin : CheminParDefaut();
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) Lever(CleInstallation_RS_LectureImpossible, chemin, errno);
    etat.Cle = Creer(chemin);
    return *etat.Cle;
  }
  try {
    etat.Cle = Lire(chemin, fd);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return *etat.Cle;
}

}  // namespace korvo
