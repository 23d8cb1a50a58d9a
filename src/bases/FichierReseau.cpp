#include "bases/FichierReseau.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/AccesFichierBase.h"
#include "bases/ExceptionsNetBase.h"

namespace korvo {

namespace {

int VerrouDuMode(TypeModeOuvertureFichier mode) {
  switch (mode) {
    case GOF_LectureEcriture:
    case GOF_LectureEcritureExclusive:
      return LOCK_EX;
    case GOF_LectureSeuleExclusive:
      return LOCK_SH;
    default:
      return 0;
  }
}

int DrapeauxDuMode(TypeModeOuvertureFichier mode) {
  return mode == GOF_LectureEcriture || mode == GOF_LectureEcritureExclusive ? O_RDWR : O_RDONLY;
}

std::string TexteErrno(int code) { return std::strerror(code); }

// Writes everything or answers the errno of the failure.
int EcrireTout(int fd, const uint8_t* octets, size_t taille, off_t position) {
  while (taille > 0) {
    ssize_t n = pwrite(fd, octets, taille, position);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    octets += n;
    taille -= static_cast<size_t>(n);
    position += n;
  }
  return 0;
}

void ForcerDossier(const std::string& chemin) {
  std::string dossier = std::filesystem::path(chemin).parent_path().string();
  if (dossier.empty()) dossier = ".";
  int fd = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Locks the descriptor without waiting; then checks that the path still names the locked file (a writer may
// have renamed a new file over it meanwhile). Answers 0, EWOULDBLOCK, or ESTALE when the path moved on.
int Verrouiller(int fd, int verrou, const std::string& chemin) {
  if (verrou == 0) return 0;
  while (flock(fd, verrou | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno;
  }
  struct stat a {
  }, b{};
  if (fstat(fd, &a) != 0 || stat(chemin.c_str(), &b) != 0) return ESTALE;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino ? 0 : ESTALE;
}

int OuvrirVerrouille(const std::string& chemin, TypeModeOuvertureFichier mode, int drapeauxEnPlus, int& erreur) {
  for (int essai = 0; essai < 8; ++essai) {
    int fd = open(chemin.c_str(), DrapeauxDuMode(mode) | O_CLOEXEC | drapeauxEnPlus, 0644);
    if (fd < 0) {
      erreur = errno;
      return -1;
    }
    erreur = Verrouiller(fd, VerrouDuMode(mode), chemin);
    if (erreur == 0) return fd;
    close(fd);
    if (erreur != ESTALE) return -1;
  }
  return -1;
}

constexpr std::string_view kSuffixeTemporaire = ".tmp";

std::string PrefixeTemporaire(const std::filesystem::path& cible) { return "." + cible.filename().string() + "."; }

bool EstTemporaireDe(const std::string& nom, const std::string& prefixe) {
  if (nom.size() <= prefixe.size() + kSuffixeTemporaire.size() || !nom.starts_with(prefixe) ||
      !nom.ends_with(kSuffixeTemporaire))
    return false;
  TGUID guid;
  return TGUID::Essayer(
      std::string_view(nom).substr(prefixe.size(), nom.size() - prefixe.size() - kSuffixeTemporaire.size()), guid);
}

// After an exclusive lock on the file: its abandoned temporaries go, each one journalled when journals exist.
void NettoyerTemporaires(const std::string& chemin, TypeModeOuvertureFichier mode) {
  if (VerrouDuMode(mode) != LOCK_EX) return;
  for (const std::string& supprime : SupprimerTemporairesAbandonnes(chemin))
    JournaliserEchec("Base", Format(FichierReseau_RS_TemporaireSupprime, {supprime}), chemin,
                     TGraviteEchec::Avertissement);
}

[[noreturn]] void LeverVerrouillage(const std::string& chemin) {
  TRef<IResultat> erreur = CreerErreur(LireChaine(FichierReseau_RS_FichierUtilise));
  erreur->AjouterResultat(CreerErreur(chemin).get());
  throw EExceptionVerrouillageFichier(erreur);
}

}  // namespace

std::string CheminTemporaire(const std::string& chemin) {
  std::filesystem::path cible(chemin);
  return (cible.parent_path() / (PrefixeTemporaire(cible) + TGUID::Nouveau().EnChaine() + ".tmp")).string();
}

std::vector<std::string> SupprimerTemporairesAbandonnes(const std::string& chemin) {
  namespace fs = std::filesystem;
  std::vector<std::string> supprimes;
  const fs::path cible(chemin);
  const std::string prefixe = PrefixeTemporaire(cible);
  const fs::path dossier = cible.parent_path().empty() ? fs::path(".") : cible.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!EstTemporaireDe(it->path().filename().string(), prefixe)) continue;
    std::error_code ecType;
    if (!it->is_regular_file(ecType) || it->is_symlink(ecType)) continue;
    const std::string temporaire = it->path().string();
    // A writer holds its temporary locked until the rename: a temporary that cannot be locked is in use.
    int fd = open(temporaire.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(temporaire.c_str()) == 0) supprimes.push_back(temporaire);
    close(fd);
  }
  return supprimes;
}

int EcrireFichierDurable(const std::string& chemin, const uint8_t* octets, size_t taille, int verrou) {
  const std::string temporaire = CheminTemporaire(chemin);
  auto echec = [&](const TChaineRessource& message, int code, int fd) -> int {
    if (fd >= 0) close(fd);
    unlink(temporaire.c_str());
    std::string texte = Format(message, {chemin, TexteErrno(code)});
    if (&message == &FichierReseau_RS_ForcageImpossible) LeverErreurNet<EExceptionEcritureFichierPhysique>(texte);
    LeverErreurNet<EExceptionEcritureFichier>(texte);
  };
  int fd = open(temporaire.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) echec(FichierReseau_RS_EcritureImpossible, errno, -1);
  // Held while written, so that an exclusive opener of the base does not take it for an abandoned one.
  flock(fd, LOCK_EX | LOCK_NB);
  if (int code = EcrireTout(fd, octets, taille, 0)) echec(FichierReseau_RS_EcritureImpossible, code, fd);
  if (fsync(fd) != 0) echec(FichierReseau_RS_ForcageImpossible, errno, fd);
  if (verrou == 0) flock(fd, LOCK_UN);
  if (verrou != 0 && flock(fd, verrou | LOCK_NB) != 0) echec(FichierReseau_RS_EcritureImpossible, errno, fd);
  if (rename(temporaire.c_str(), chemin.c_str()) != 0) echec(FichierReseau_RS_EcritureImpossible, errno, fd);
  ForcerDossier(chemin);
  if (verrou != 0) return fd;
  close(fd);
  return -1;
}

std::unique_ptr<TFichierReseau> TFichierReseau::Ouvrir(const std::string& chemin, TypeModeOuvertureFichier mode) {
  int erreur = 0;
  int fd = OuvrirVerrouille(chemin, mode, 0, erreur);
  if (fd < 0) {
    if (erreur == ENOENT)
      LeverErreurNet<EExceptionFichierManquant>(Format(FichierReseau_RS_OuvertureImpossible, {chemin}));
    if (erreur == EWOULDBLOCK || erreur == ESTALE) LeverVerrouillage(chemin);
    const TAccesFichierBase acces = AccesDuCodeSysteme(erreur);
    if (acces == TAccesFichierBase::Dossier || acces == TAccesFichierBase::AccesRefuse)
      LeverErreurNet<EExceptionLectureFichier>(TexteAccesFichierBase({acces, erreur}, chemin));
    LeverErreurNet<EExceptionLectureFichier>(Format(FichierReseau_RS_OuvertureImpossible, {chemin}) + " : " +
                                             TexteErrno(erreur));
  }
  struct stat etat {};
  if (fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    close(fd);
    if (S_ISDIR(etat.st_mode))
      LeverErreurNet<EExceptionLectureFichier>(TexteAccesFichierBase({TAccesFichierBase::Dossier}, chemin));
    LeverErreurNet<EExceptionLectureFichier>(Format(FichierReseau_RS_OuvertureImpossible, {chemin}));
  }
  NettoyerTemporaires(chemin, mode);
  return std::unique_ptr<TFichierReseau>(new TFichierReseau(chemin, mode, fd));
}

std::unique_ptr<TFichierReseau> TFichierReseau::Creer(const std::string& chemin, TypeModeOuvertureFichier mode) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(chemin).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (mode == GOF_Aucun || mode == GOF_LectureSeule || mode == GOF_LectureSeuleExclusive) mode = GOF_LectureEcriture;
  int erreur = 0;
  int fd = OuvrirVerrouille(chemin, mode, O_CREAT, erreur);
  if (fd < 0) {
    if (erreur == EWOULDBLOCK || erreur == ESTALE) LeverVerrouillage(chemin);
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierReseau_RS_CreationImpossible, {chemin}));
  }
  ForcerDossier(chemin);
  NettoyerTemporaires(chemin, mode);
  return std::unique_ptr<TFichierReseau>(new TFichierReseau(chemin, mode, fd));
}

std::unique_ptr<TFichierReseau> TFichierReseau::CreerAvecContenu(const std::string& chemin,
                                                                 TypeModeOuvertureFichier mode, const uint8_t* octets,
                                                                 size_t taille) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(chemin).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (mode == GOF_Aucun || mode == GOF_LectureSeule || mode == GOF_LectureSeuleExclusive) mode = GOF_LectureEcriture;
  int fd = EcrireFichierDurable(chemin, octets, taille, VerrouDuMode(mode));
  NettoyerTemporaires(chemin, mode);
  return std::unique_ptr<TFichierReseau>(new TFichierReseau(chemin, mode, fd));
}

TFichierReseau::~TFichierReseau() {
  if (FDescripteur >= 0) close(FDescripteur);
}

int64_t TFichierReseau::Taille() const {
  struct stat etat {};
  return fstat(FDescripteur, &etat) == 0 ? static_cast<int64_t>(etat.st_size) : 0;
}

std::vector<uint8_t> TFichierReseau::LireTout() const {
  TMemoryStream flux;
  LireDans(flux);
  return flux.Bytes();
}

void TFichierReseau::LireDans(TMemoryStream& flux) const {
  const size_t taille = static_cast<size_t>(Taille());
  uint8_t* octets = flux.RedimensionnerSansZeros(static_cast<int64_t>(taille));
  size_t lus = 0;
  while (lus < taille) {
    ssize_t n = pread(FDescripteur, octets + lus, taille - lus, static_cast<off_t>(lus));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      flux.SetSize(0);
      LeverErreurNet<EExceptionLectureFichier>(Format(FichierReseau_RS_OuvertureImpossible, {FChemin}) + " : " +
                                               TexteErrno(code));
    }
    if (n == 0) break;  // the file shrank meanwhile
    lus += static_cast<size_t>(n);
  }
  flux.SetSize(static_cast<int64_t>(lus));
  flux.SetPosition(0);
}

void TFichierReseau::Remplacer(const uint8_t* octets, size_t taille) {
  int verrou = VerrouDuMode(FMode);
  int fd = EcrireFichierDurable(FChemin, octets, taille, verrou == 0 ? LOCK_SH : verrou);
  close(FDescripteur);
  int nouveau = open(FChemin.c_str(), DrapeauxDuMode(FMode) | O_CLOEXEC);
  if (nouveau >= 0 && verrou != 0 && flock(nouveau, verrou | LOCK_NB) != 0) {
    close(nouveau);
    nouveau = -1;
  }
  if (nouveau < 0) {
    // The temporary descriptor already names the new file: keep it (its access mode is read-write).
    FDescripteur = fd;
    return;
  }
  close(fd);
  FDescripteur = nouveau;
}

namespace {
TFichierReseau::TInjecteurPanneAjout& InjecteurPanneAjout() {
  static TFichierReseau::TInjecteurPanneAjout injecteur;
  return injecteur;
}
}  // namespace

void TFichierReseau::DefinirInjecteurPanneAjout(TInjecteurPanneAjout injecteur) {
  InjecteurPanneAjout() = std::move(injecteur);
}

void TFichierReseau::Ajouter(const uint8_t* octets, size_t taille, size_t retenus) {
  const int64_t avant = Taille();
  retenus = std::min(retenus, taille);
  const uint8_t* suite = octets + retenus;
  const size_t tailleSuite = taille - retenus;
  const off_t positionSuite = static_cast<off_t>(avant) + static_cast<off_t>(retenus);
  int code = 0;
  if (const TInjecteurPanneAjout& injecteur = InjecteurPanneAjout(); injecteur && (code = injecteur(FChemin)) != 0)
    EcrireTout(FDescripteur, suite, tailleSuite / 2, positionSuite);
  else
    code = EcrireTout(FDescripteur, suite, tailleSuite, positionSuite);
  bool forcage = false;
  if (!code && retenus > 0) {
    // The held-back head goes in only once the rest is on the disk.
    if (fdatasync(FDescripteur) != 0) {
      code = errno;
      forcage = true;
    } else {
      code = EcrireTout(FDescripteur, octets, retenus, static_cast<off_t>(avant));
    }
  }
  if (code) {
    if (ftruncate(FDescripteur, avant) == 0) fdatasync(FDescripteur);
    const std::string texte = Format(forcage ? FichierReseau_RS_ForcageImpossible : FichierReseau_RS_EcritureImpossible,
                                     {FChemin, TexteErrno(code)});
    if (forcage) LeverErreurNet<EExceptionEcritureFichierPhysique>(texte);
    LeverErreurNet<EExceptionEcritureFichier>(texte);
  }
  if (fdatasync(FDescripteur) != 0)
    LeverErreurNet<EExceptionEcritureFichierPhysique>(
        Format(FichierReseau_RS_ForcageImpossible, {FChemin, TexteErrno(errno)}));
}

void TFichierReseau::Tronquer(int64_t taille) {
  if (ftruncate(FDescripteur, taille) != 0)
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(FichierReseau_RS_EcritureImpossible, {FChemin, TexteErrno(errno)}));
  ForcerEcriture();
}

void TFichierReseau::ForcerEcriture() {
  if (fsync(FDescripteur) != 0)
    LeverErreurNet<EExceptionEcritureFichierPhysique>(
        Format(FichierReseau_RS_ForcageImpossible, {FChemin, TexteErrno(errno)}));
}

bool TFichierReseau::CopierVers(const std::string& cible) const {
  try {
    std::vector<uint8_t> octets = LireTout();
    EcrireFichierDurable(cible, octets.data(), octets.size(), 0);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace korvo
