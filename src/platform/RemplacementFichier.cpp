#include "platform/RemplacementFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace korvo::plateforme {

namespace {

std::atomic<TInterruptionRemplacement> gInterruption{nullptr};

bool Echec(std::string* erreur, const std::string& quoi) {
  if (erreur) *erreur = quoi + " : " + std::strerror(errno);
  return false;
}

bool EcrireTout(int fd, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::filesystem::path EcrireTemporaire(const std::filesystem::path& chemin, std::string_view octets, bool durable,
                                       std::string* erreur, unsigned modeFichier, unsigned modeDossier) {
  const std::filesystem::path dossier = chemin.has_parent_path() ? chemin.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!std::filesystem::is_directory(dossier, ec)) {
    std::filesystem::create_directories(dossier, ec);
    if (ec) {
      if (erreur) *erreur = dossier.string() + " : " + ec.message();
      return {};
    }
    ::chmod(dossier.c_str(), modeDossier);
  }
  std::string modele = (dossier / ("." + chemin.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) {
    Echec(erreur, modele);
    return {};
  }
  const std::filesystem::path temporaire = modele;
  bool ok = ::fchmod(fd, modeFichier) == 0 && EcrireTout(fd, octets) && (!durable || ::fsync(fd) == 0);
  if (!ok) Echec(erreur, temporaire.string());
  if (::close(fd) != 0 && ok) ok = Echec(erreur, temporaire.string());
  if (!ok) {
    ::unlink(temporaire.c_str());
    return {};
  }
  return temporaire;
}

bool Remplacer(const std::filesystem::path& chemin, std::string_view octets, bool durable, std::string* erreur,
               unsigned modeFichier, unsigned modeDossier) {
  const std::filesystem::path temporaire = EcrireTemporaire(chemin, octets, durable, erreur, modeFichier, modeDossier);
  if (temporaire.empty()) return false;
  if (TInterruptionRemplacement interruption = gInterruption.load(); interruption && interruption(temporaire)) {
    if (erreur) *erreur = "interrompu";
    return false;
  }
  if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    Echec(erreur, chemin.string());
    ::unlink(temporaire.c_str());
    return false;
  }
  if (durable) ForcerDossierDe(chemin);
  return true;
}

}  // namespace

void DefinirInterruptionRemplacement(TInterruptionRemplacement interruption) { gInterruption.store(interruption); }

std::filesystem::path EcrireFichierTemporaireVoisin(const std::filesystem::path& chemin, std::string_view octets,
                                                    std::string* erreur, unsigned modeFichier, unsigned modeDossier) {
  return EcrireTemporaire(chemin, octets, true, erreur, modeFichier, modeDossier);
}

void ForcerDossierDe(const std::filesystem::path& chemin) {
  const std::filesystem::path dossier = chemin.has_parent_path() ? chemin.parent_path() : std::filesystem::path(".");
  const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdDossier >= 0) {
    ::fsync(fdDossier);
    ::close(fdDossier);
  }
}

bool RemplacerFichierAtomique(const std::filesystem::path& chemin, std::string_view octets, std::string* erreur,
                              unsigned modeFichier, unsigned modeDossier) {
  return Remplacer(chemin, octets, true, erreur, modeFichier, modeDossier);
}

bool PublierFichier(const std::filesystem::path& chemin, std::string_view octets, std::string* erreur,
                    unsigned modeFichier, unsigned modeDossier) {
  return Remplacer(chemin, octets, false, erreur, modeFichier, modeDossier);
}

}  // namespace korvo::plateforme
