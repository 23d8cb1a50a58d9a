#include "bases/moteur/FichierReseau.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/moteur/AccesFichierBase.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "platform/SystemeFichiers.h"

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

plateforme::ISystemeFichiers& Systeme() { return plateforme::SystemeFichiers(); }

std::atomic<unsigned> gModeCreation{0600};

// Writes everything or answers the errno of the failure.
int EcrireTout(int fd, const uint8_t* octets, size_t taille, off_t position) {
  while (taille > 0) {
    ssize_t n = Systeme().Ecrire(fd, octets, taille, position);
    if (n < 0) return errno;
    if (n == 0) return EIO;
    octets += n;
    taille -= static_cast<size_t>(n);
    position += n;
  }
  return 0;
}

// 0 or the errno of the failed flush.
int ForcerDossier(const std::string& chemin) {
  return Systeme().ForcerDossier(plateforme::DossierDe(chemin)) == 0 ? 0 : errno;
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
    int fd = Systeme().Ouvrir(chemin, DrapeauxDuMode(mode) | O_CLOEXEC | drapeauxEnPlus,
                              static_cast<mode_t>(ModeCreationFichiersBase()));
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

unsigned ModeCreationFichiersBase() { return gModeCreation.load(std::memory_order_relaxed); }

void DefinirModeCreationFichiersBase(unsigned mode) {
  gModeCreation.store((mode & 0660) | 0600, std::memory_order_relaxed);
}

namespace {

// The full write of `chemin` whose content `ecrire` puts into the temporary file's descriptor (answering 0 or the
// errno of its failure).
int EcrireDurable(const std::string& chemin, const std::function<int(int fd)>& ecrire, int verrou, int* erreurDossier) {
  const std::string temporaire = CheminTemporaire(chemin);
  auto echec = [&](const TChaineRessource& message, int code, int fd) -> int {
    if (fd >= 0) close(fd);
    unlink(temporaire.c_str());
    std::string texte = Format(message, {chemin, TexteErrno(code)});
    if (&message == &FichierReseau_RS_ForcageImpossible) LeverErreurNet<EExceptionEcritureFichierPhysique>(texte);
    LeverErreurNet<EExceptionEcritureFichier>(texte);
  };
  // The file replaced gives its mode, owner and group to its successor; a new file gets the creation mode.
  struct stat ancien {};
  const bool remplace = stat(chemin.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode);
  int fd = Systeme().Ouvrir(temporaire, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) echec(FichierReseau_RS_EcritureImpossible, errno, -1);
  // Held while written, so that an exclusive opener of the base does not take it for an abandoned one.
  flock(fd, LOCK_EX | LOCK_NB);
  if (remplace) {
    // Another owner is kept only with the right to (root), the group when the process belongs to it; the mode in
    // every case, set last because a change of owner clears its set-id bits.
    if (ancien.st_uid != geteuid() || ancien.st_gid != getegid()) {
      if (fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
        const int groupeSeul = fchown(fd, static_cast<uid_t>(-1), ancien.st_gid);
        (void)groupeSeul;
      }
    }
    fchmod(fd, ancien.st_mode & 07777);
  } else {
    fchmod(fd, static_cast<mode_t>(ModeCreationFichiersBase()));
  }
  int code = 0;
  try {
    code = ecrire(fd);
  } catch (...) {
    close(fd);
    unlink(temporaire.c_str());
    throw;
  }
  if (code) echec(FichierReseau_RS_EcritureImpossible, code, fd);
  if (Systeme().Forcer(fd, true) != 0) echec(FichierReseau_RS_ForcageImpossible, errno, fd);
  if (verrou == 0) flock(fd, LOCK_UN);
  if (verrou != 0 && flock(fd, verrou | LOCK_NB) != 0) echec(FichierReseau_RS_EcritureImpossible, errno, fd);
  if (Systeme().Renommer(temporaire, chemin) != 0) echec(FichierReseau_RS_EcritureImpossible, errno, fd);
  if (const int code = ForcerDossier(chemin)) {
    if (erreurDossier) {
      *erreurDossier = code;
    } else {
      close(fd);
      LeverErreurNet<EExceptionEcritureFichierPhysique>(
          Format(FichierReseau_RS_ForcageImpossible, {chemin, TexteErrno(code)}));
    }
  }
  if (verrou != 0) return fd;
  close(fd);
  return -1;
}

}  // namespace

int EcrireFichierDurable(const std::string& chemin, const uint8_t* octets, size_t taille, int verrou,
                         int* erreurDossier) {
  return EcrireDurable(
      chemin, [&](int fd) { return EcrireTout(fd, octets, taille, 0); }, verrou, erreurDossier);
}

namespace {

// The pieces of a write, one after the other into the temporary file's descriptor. The first failure is kept: it and
// every later write raise, and the whole write fails with it.
class TEcrivainDescripteur final : public TEcrivainMorceaux {
 public:
  TEcrivainDescripteur(int fd, const std::string& chemin) : FDescripteur(fd), FChemin(chemin) {}
  void operator()(const uint8_t* octets, size_t taille) const override {
    Verifier(FErreur ? FErreur : EcrireTout(FDescripteur, octets, taille, FPosition));
    // A large piece goes towards the disk while the next ones are serialised (a hint: the flush before the rename
    // is what makes the file durable).
    if (taille >= kTailleEcritureAnticipee)
      (void)sync_file_range(FDescripteur, FPosition, static_cast<off_t>(taille), SYNC_FILE_RANGE_WRITE);
    FPosition += static_cast<off_t>(taille);
  }
  void Corriger(int64_t position, const uint8_t* octets, size_t taille) const override {
    // Only bytes already written: never a hole, never past the end.
    if (position < 0 || position + static_cast<int64_t>(taille) > FPosition) Verifier(EINVAL);
    Verifier(FErreur ? FErreur : EcrireTout(FDescripteur, octets, taille, static_cast<off_t>(position)));
  }
  int Erreur() const { return FErreur; }

 private:
  static constexpr size_t kTailleEcritureAnticipee = size_t{256} << 10;
  void Verifier(int code) const {
    if (!FErreur) FErreur = code;
    if (FErreur)
      LeverErreurNet<EExceptionEcritureFichier>(
          Format(FichierReseau_RS_EcritureImpossible, {FChemin, TexteErrno(FErreur)}));
  }
  int FDescripteur;
  const std::string& FChemin;
  mutable int FErreur = 0;
  mutable off_t FPosition = 0;
};

}  // namespace

void EcrireFichierDurableParMorceaux(const std::string& chemin,
                                     const std::function<void(const TEcrivainMorceaux& ecrire)>& produire) {
  EcrireDurable(
      chemin,
      [&](int fd) {
        const TEcrivainDescripteur ecrire(fd, chemin);
        produire(ecrire);
        return ecrire.Erreur();
      },
      0, nullptr);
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
  if (ForcerDossier(chemin) != 0) {
    close(fd);
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierReseau_RS_CreationImpossible, {chemin}));
  }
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
  int erreurDossier = 0;
  int fd = EcrireFichierDurable(FChemin, octets, taille, verrou == 0 ? LOCK_SH : verrou, &erreurDossier);
  close(FDescripteur);
  int nouveau = Systeme().Ouvrir(FChemin, DrapeauxDuMode(FMode) | O_CLOEXEC, 0);
  if (nouveau >= 0 && verrou != 0 && flock(nouveau, verrou | LOCK_NB) != 0) {
    close(nouveau);
    nouveau = -1;
  }
  if (nouveau < 0) {
    // The temporary descriptor already names the new file: keep it (its access mode is read-write).
    FDescripteur = fd;
  } else {
    close(fd);
    FDescripteur = nouveau;
  }
  // The new file is in place, held by this object: a failed flush of its folder is still a failed write.
  if (erreurDossier)
    LeverErreurNet<EExceptionEcritureFichierPhysique>(
        Format(FichierReseau_RS_ForcageImpossible, {FChemin, TexteErrno(erreurDossier)}));
}

void TFichierReseau::Ajouter(const uint8_t* octets, size_t taille, int64_t position) {
  const int64_t avant = Taille();
  if (position < 0) position = avant;
  if (avant < position)
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(FichierReseau_RS_FichierRaccourci, {FChemin, std::to_string(avant), std::to_string(position)}));
  int code = 0;
  bool forcage = false;
  // A tail after the valid content (bytes of an append cut short) goes first; the flush below covers both.
  if (avant > position && Systeme().Tronquer(FDescripteur, static_cast<off_t>(position)) != 0) code = errno;
  if (!code) code = EcrireTout(FDescripteur, octets, taille, static_cast<off_t>(position));
  if (!code && Systeme().Forcer(FDescripteur, false) != 0) {
    code = errno;
    forcage = true;
  }
  if (!code) return;
  // Nothing of a failed append may be read back, nor written twice by a retry: back to the valid content.
  if (Systeme().Tronquer(FDescripteur, static_cast<off_t>(position)) == 0) Systeme().Forcer(FDescripteur, false);
  const std::string texte = Format(forcage ? FichierReseau_RS_ForcageImpossible : FichierReseau_RS_EcritureImpossible,
                                   {FChemin, TexteErrno(code)});
  if (forcage) LeverErreurNet<EExceptionEcritureFichierPhysique>(texte);
  LeverErreurNet<EExceptionEcritureFichier>(texte);
}

void TFichierReseau::Reouvrir() {
  if (FDescripteur >= 0) close(FDescripteur);
  FDescripteur = -1;
  std::unique_ptr<TFichierReseau> nouveau = Ouvrir(FChemin, FMode);
  std::swap(FDescripteur, nouveau->FDescripteur);
}

void TFichierReseau::Tronquer(int64_t taille) {
  if (Systeme().Tronquer(FDescripteur, static_cast<off_t>(taille)) != 0)
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(FichierReseau_RS_EcritureImpossible, {FChemin, TexteErrno(errno)}));
  ForcerEcriture();
}

void TFichierReseau::ForcerEcriture() {
  if (Systeme().Forcer(FDescripteur, true) != 0)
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
