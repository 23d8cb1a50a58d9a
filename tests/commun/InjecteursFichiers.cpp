#include "InjecteursFichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace korvo::tests {

namespace {

plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }

std::vector<uint8_t> LireTout(int fd) {
  struct stat etat {};
  if (fstat(fd, &etat) != 0) return {};
  std::vector<uint8_t> octets(static_cast<size_t>(etat.st_size));
  size_t lus = 0;
  while (lus < octets.size()) {
    const ssize_t n = pread(fd, octets.data() + lus, octets.size() - lus, static_cast<off_t>(lus));
    if (n <= 0) break;
    lus += static_cast<size_t>(n);
  }
  octets.resize(lus);
  return octets;
}

int Echec(int code) {
  errno = code;
  return -1;
}

}  // namespace

// ---- TPanneAppel ----

TPanneAppel::TPanneAppel(int appelEnPanne)
    : FAppelEnPanne(appelEnPanne), FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}

TPanneAppel::~TPanneAppel() { plateforme::DefinirSystemeFichiers(FPrecedent); }

bool TPanneAppel::EnPanne(const char* appel) {
  FJournal.emplace_back(appel);
  return ++FAppels == FAppelEnPanne;
}

int TPanneAppel::Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) {
  return EnPanne("Ouvrir") ? Echec(EIO) : Reel().Ouvrir(chemin, drapeaux, mode);
}

ssize_t TPanneAppel::Ecrire(int fd, const void* octets, size_t taille, off_t position) {
  if (!EnPanne("Ecrire")) return Reel().Ecrire(fd, octets, taille, position);
  if (taille > 1) Reel().Ecrire(fd, octets, taille / 2, position);
  return Echec(ENOSPC);
}

int TPanneAppel::Forcer(int fd, bool complet) {
  ++FForcages;
  return EnPanne("Forcer") ? Echec(EIO) : Reel().Forcer(fd, complet);
}

int TPanneAppel::Tronquer(int fd, off_t taille) {
  return EnPanne("Tronquer") ? Echec(EIO) : Reel().Tronquer(fd, taille);
}

int TPanneAppel::Renommer(const std::string& source, const std::string& cible) {
  return EnPanne("Renommer") ? Echec(EIO) : Reel().Renommer(source, cible);
}

int TPanneAppel::ForcerDossier(const std::string& dossier) {
  ++FForcages;
  return EnPanne("ForcerDossier") ? Echec(EIO) : Reel().ForcerDossier(dossier);
}

// ---- TCoupureCourant ----

TCoupureCourant::TCoupureCourant(uint64_t graine)
    : FHasard(graine), FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}

TCoupureCourant::~TCoupureCourant() {
  plateforme::DefinirSystemeFichiers(FPrecedent);
  for (auto& [cle, fichier] : FFichiers) close(fichier.Descripteur);
  for (const TRenommage& r : FRenommages)
    if (!r.Ancienne.empty()) unlink(r.Ancienne.c_str());
}

void TCoupureCourant::Armer(int appelCoupure) {
  FAppelCoupure = appelCoupure;
  FAppels = 0;
}

bool TCoupureCourant::Couper() {
  if (!FCoupe && ++FAppels == FAppelCoupure) FCoupe = true;
  return FCoupe;
}

void TCoupureCourant::NoterAvantEcriture(int fd) {
  struct stat etat {};
  if (fstat(fd, &etat) != 0) return;
  const auto cle = std::make_pair(etat.st_dev, etat.st_ino);
  if (FFichiers.contains(cle)) return;
  // Every earlier change of this file was flushed: its content now is what a power loss keeps of it.
  FFichiers.emplace(cle, TFichierEnAttente{fcntl(fd, F_DUPFD_CLOEXEC, 0), LireTout(fd)});
}

int TCoupureCourant::Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) {
  return Couper() ? Echec(EIO) : Reel().Ouvrir(chemin, drapeaux, mode);
}

ssize_t TCoupureCourant::Ecrire(int fd, const void* octets, size_t taille, off_t position) {
  if (Couper()) return Echec(EIO);
  NoterAvantEcriture(fd);
  return Reel().Ecrire(fd, octets, taille, position);
}

int TCoupureCourant::Forcer(int fd, bool) {
  if (Couper()) return Echec(EIO);
  struct stat etat {};
  if (fstat(fd, &etat) != 0) return -1;
  if (auto it = FFichiers.find(std::make_pair(etat.st_dev, etat.st_ino)); it != FFichiers.end()) {
    close(it->second.Descripteur);
    FFichiers.erase(it);
  }
  return 0;
}

int TCoupureCourant::Tronquer(int fd, off_t taille) {
  if (Couper()) return Echec(EIO);
  NoterAvantEcriture(fd);
  return Reel().Tronquer(fd, taille);
}

int TCoupureCourant::Renommer(const std::string& source, const std::string& cible) {
  if (Couper()) return Echec(EIO);
  TRenommage r{source, cible, {}, plateforme::DossierDe(cible)};
  // The target replaced stays reachable, for a power loss that undoes the rename.
  const std::string lien = r.Dossier + "/.coupure-courant-" + std::to_string(++FLiens);
  if (link(cible.c_str(), lien.c_str()) == 0) r.Ancienne = lien;
  const int resultat = Reel().Renommer(source, cible);
  if (resultat != 0) {
    if (!r.Ancienne.empty()) unlink(r.Ancienne.c_str());
    return resultat;
  }
  FRenommages.push_back(std::move(r));
  return 0;
}

int TCoupureCourant::ForcerDossier(const std::string& dossier) {
  if (Couper()) return Echec(EIO);
  std::erase_if(FRenommages, [&](const TRenommage& r) {
    if (r.Dossier != dossier) return false;
    if (!r.Ancienne.empty()) unlink(r.Ancienne.c_str());
    return true;
  });
  return 0;
}

void TCoupureCourant::Appliquer() {
  constexpr size_t kSecteur = 512;
  for (auto& [cle, fichier] : FFichiers) {
    const std::vector<uint8_t> nouveau = LireTout(fichier.Descripteur);
    const std::vector<uint8_t>& ancien = fichier.Durable;
    const size_t taille = nouveau.size() == ancien.size() || FHasard() % 2 ? nouveau.size() : ancien.size();
    auto octet = [](const std::vector<uint8_t>& v, size_t i) -> uint8_t { return i < v.size() ? v[i] : 0; };
    std::vector<uint8_t> resultat(taille);
    for (size_t debut = 0; debut < taille; debut += kSecteur) {
      const size_t fin = std::min(taille, debut + kSecteur);
      // Kept (0), dropped (1) or torn: the first bytes of the sector written, the others not (2).
      const auto sort = FHasard() % 3;
      const size_t coupure = sort == 0 ? fin : sort == 1 ? debut : debut + FHasard() % (fin - debut);
      for (size_t i = debut; i < fin; ++i) resultat[i] = i < coupure ? octet(nouveau, i) : octet(ancien, i);
    }
    if (ftruncate(fichier.Descripteur, static_cast<off_t>(taille)) == 0 && taille > 0 &&
        pwrite(fichier.Descripteur, resultat.data(), taille, 0) != static_cast<ssize_t>(taille))
      ftruncate(fichier.Descripteur, 0);
    close(fichier.Descripteur);
  }
  FFichiers.clear();
  // Renames reach the disk in order: a random number of them is kept.
  const size_t gardes = FRenommages.empty() ? 0 : FHasard() % (FRenommages.size() + 1);
  for (size_t i = FRenommages.size(); i-- > gardes;) {
    const TRenommage& r = FRenommages[i];
    rename(r.Cible.c_str(), r.Source.c_str());
    if (!r.Ancienne.empty()) rename(r.Ancienne.c_str(), r.Cible.c_str());
  }
  for (size_t i = 0; i < gardes; ++i)
    if (!FRenommages[i].Ancienne.empty()) unlink(FRenommages[i].Ancienne.c_str());
  FRenommages.clear();
}

// ---- TDossierEnPanne ----

TDossierEnPanne::TDossierEnPanne(std::filesystem::path dossier)
    : FDossier(std::move(dossier)), FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
TDossierEnPanne::~TDossierEnPanne() { plateforme::DefinirSystemeFichiers(FPrecedent); }
bool TDossierEnPanne::Dedans(const std::string& chemin) const {
  return std::filesystem::path(chemin).parent_path() == FDossier;
}
int TDossierEnPanne::Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) {
  if ((drapeaux & O_CREAT) && Dedans(chemin)) {
    errno = ENOSPC;
    return -1;
  }
  return Reel().Ouvrir(chemin, drapeaux, mode);
}
ssize_t TDossierEnPanne::Ecrire(int fd, const void* octets, size_t taille, off_t position) {
  return Reel().Ecrire(fd, octets, taille, position);
}
int TDossierEnPanne::Forcer(int fd, bool complet) { return Reel().Forcer(fd, complet); }
int TDossierEnPanne::Tronquer(int fd, off_t taille) { return Reel().Tronquer(fd, taille); }
int TDossierEnPanne::Renommer(const std::string& source, const std::string& cible) {
  if (Dedans(cible)) {
    errno = ENOSPC;
    return -1;
  }
  return Reel().Renommer(source, cible);
}
int TDossierEnPanne::ForcerDossier(const std::string& dossier) { return Reel().ForcerDossier(dossier); }

}  // namespace korvo::tests
