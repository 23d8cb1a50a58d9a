#include "platform/SystemeFichiers.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace korvo::plateforme {

namespace {

class TSystemeFichiersReel final : public ISystemeFichiers {
 public:
  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    int fd;
    do fd = ::open(chemin.c_str(), drapeaux, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    ssize_t n;
    do n = ::pwrite(fd, octets, taille, position);
    while (n < 0 && errno == EINTR);
    return n;
  }
  int Forcer(int fd, bool complet) override { return complet ? ::fsync(fd) : ::fdatasync(fd); }
  int Tronquer(int fd, off_t taille) override {
    int r;
    do r = ::ftruncate(fd, taille);
    while (r != 0 && errno == EINTR);
    return r;
  }
  int Renommer(const std::string& source, const std::string& cible) override {
    return ::rename(source.c_str(), cible.c_str());
  }
  int ForcerDossier(const std::string& dossier) override {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int r = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    errno = code;
    return r;
  }
};

std::atomic<ISystemeFichiers*> gSysteme{nullptr};

}  // namespace

ISystemeFichiers& SystemeFichiersReel() {
  static TSystemeFichiersReel reel;
  return reel;
}

ISystemeFichiers& SystemeFichiers() {
  ISystemeFichiers* systeme = gSysteme.load(std::memory_order_acquire);
  return systeme ? *systeme : SystemeFichiersReel();
}

ISystemeFichiers* DefinirSystemeFichiers(ISystemeFichiers* systeme) {
  return gSysteme.exchange(systeme, std::memory_order_acq_rel);
}

std::string DossierDe(const std::string& chemin) {
  const std::string dossier = std::filesystem::path(chemin).parent_path().string();
  return dossier.empty() ? std::string(".") : dossier;
}

}  // namespace korvo::plateforme
