#include "platform/FichiersTemporaires.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/Dossiers.h"

namespace korvo::plateforme {

bool EstDossierPrive(const std::filesystem::path& chemin) {
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::filesystem::path DossierTemporairePrive() {
  static std::mutex verrou;
  static std::map<std::filesystem::path, std::filesystem::path> remplacants;
  const std::filesystem::path systeme = DossierTemporaireSysteme();
  const std::filesystem::path attendu = systeme / ("Korvo-" + std::to_string(::geteuid()));
  std::lock_guard garde(verrou);
  if (auto it = remplacants.find(systeme); it != remplacants.end() && EstDossierPrive(it->second)) return it->second;
  if (::mkdir(attendu.c_str(), 0700) != 0 && errno != EEXIST) return {};
  if (EstDossierPrive(attendu)) return attendu;
  // The name is taken by someone else's folder, a link or a file: never use it, never remove it.
  std::filesystem::path remplacant = CreerDossierTemporaire(systeme, "Korvo-" + std::to_string(::geteuid()) + "-");
  if (remplacant.empty()) return {};
  remplacants[systeme] = remplacant;
  return remplacant;
}

TFichierTemporaire CreerFichierTemporaire(const std::filesystem::path& dossier, std::string_view prefixe,
                                          std::string_view suffixe, mode_t mode) {
  TFichierTemporaire fichier;
  if (dossier.empty()) {
    errno = ENOENT;
    return fichier;
  }
  std::string modele = (dossier / (std::string(prefixe) + "XXXXXX" + std::string(suffixe))).string();
  // mkostemps opens with O_CREAT | O_EXCL and mode 0600, and tries other names while one is taken.
  const int fd = ::mkostemps(modele.data(), static_cast<int>(suffixe.size()), O_CLOEXEC);
  if (fd < 0) return fichier;
  if ((mode & 07777) != 0600 && ::fchmod(fd, mode & 07777) != 0) {
    const int erreur = errno;
    ::close(fd);
    ::unlink(modele.c_str());
    errno = erreur;
    return fichier;
  }
  fichier.Descripteur = fd;
  fichier.Chemin = modele;
  return fichier;
}

std::filesystem::path CreerDossierTemporaire(const std::filesystem::path& dossier, std::string_view prefixe) {
  std::string modele = (dossier / (std::string(prefixe) + "XXXXXX")).string();
  if (!::mkdtemp(modele.data())) return {};
  return modele;
}

}  // namespace korvo::plateforme
