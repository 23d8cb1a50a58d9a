#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFactoryGUID.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "platform/Dossiers.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {

namespace {
bool Stat(std::string_view chemin, struct stat& st) {
  return !chemin.empty() && !TPath::EstCheminNonLocal(chemin) && ::stat(TPath::VersLocal(chemin).c_str(), &st) == 0;
}
std::vector<uint8_t> LireTout(std::string_view chemin) {
  TFileStream f(TPath::VersLocal(chemin), TModeFichier::Lecture);
  std::vector<uint8_t> r(static_cast<size_t>(f.GetSize()));
  f.ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}
bool Synchroniser(const std::string& chemin, int drapeaux) {
  int fd = ::open(chemin.c_str(), drapeaux | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
}  // namespace

double DateTimeDepuisUnix(int64_t secondes, int64_t nanosecondes) {
  time_t t = static_cast<time_t>(secondes);
  struct tm local;
  localtime_r(&t, &local);
  double s = static_cast<double>(secondes + local.tm_gmtoff) + static_cast<double>(nanosecondes) / 1e9;
  return s / 86400.0 + 25569.0;
}

int64_t UnixDepuisDateTime(double dateTime) {
  // Local to UTC: mktime knows the offset in force at that local time.
  int64_t secondesLocales = static_cast<int64_t>(std::llround((dateTime - 25569.0) * 86400.0));
  time_t t = static_cast<time_t>(secondesLocales);
  struct tm tmUtc;
  gmtime_r(&t, &tmUtc);
  tmUtc.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&tmUtc));
}

bool TFile::Delete(std::string_view chemin) {
  return !chemin.empty() && !TPath::EstCheminNonLocal(chemin) && ::unlink(TPath::VersLocal(chemin).c_str()) == 0;
}

bool TFile::Exists(std::string_view chemin) {
  struct stat st;
  return Stat(chemin, st) && !S_ISDIR(st.st_mode);
}

bool TFile::SameFile(std::string_view chemin1, std::string_view chemin2) {
  TFileStream f1(TPath::VersLocal(chemin1), TModeFichier::Lecture);
  TFileStream f2(TPath::VersLocal(chemin2), TModeFichier::Lecture);
  if (f1.GetSize() != f2.GetSize()) return false;
  return LireTout(chemin1) == LireTout(chemin2);
}

namespace {

// The creation time a program set, kept beside the file as its exact 8-byte value.
constexpr const char* kAttributDateCreation = "user.zekora.creation";

}  // namespace

double TFile::CreationTime(std::string_view chemin) {
  if (chemin.empty() || TPath::EstCheminNonLocal(chemin)) return 0;
  const std::string local = TPath::VersLocal(chemin);
  double fixee = 0;
  if (::getxattr(local.c_str(), kAttributDateCreation, &fixee, sizeof fixee) == sizeof fixee && std::isfinite(fixee))
    return fixee;
  struct statx stx;
  if (::statx(AT_FDCWD, local.c_str(), 0, STATX_BTIME | STATX_CTIME, &stx) != 0) return 0;
  const auto& t = (stx.stx_mask & STATX_BTIME) ? stx.stx_btime : stx.stx_ctime;
  return DateTimeDepuisUnix(t.tv_sec, t.tv_nsec);
}

double TFile::LastWriteTime(std::string_view chemin) {
  struct stat st;
  if (!Stat(chemin, st)) return 0;
  return DateTimeDepuisUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

int64_t TFile::GetSize(std::string_view chemin) {
  struct stat st;
  return Stat(chemin, st) ? static_cast<int64_t>(st.st_size) : 0;
}

std::string TFile::ReplaceIllegalChars(std::string_view chemin, char remplacement, std::string_view autres) {
  std::string r(chemin);
  for (char& c : r)
    if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || autres.find(c) != std::string_view::npos)
      c = remplacement;
  return r;
}

std::string TFile::ExactFileCase(std::string_view chemin) {
  std::string nom = ExtractFileName(chemin);
  if (nom.empty()) return {};
  std::string dossier = ExtractFilePath(TPath::Expand(chemin));
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return {};
  std::string trouve;
  while (dirent* e = ::readdir(d))
    if (EgalesSansCasseAscii(e->d_name, nom)) {
      trouve = e->d_name;
      break;
    }
  ::closedir(d);
  return trouve.empty() ? std::string() : dossier + trouve;
}

std::string TFile::ExpandName(std::string_view chemin) {
  if (!ExtractFilePath(chemin).empty()) return std::string(chemin);
  return TPath::Expand(chemin);
}

bool TFile::ModifierDateDeCreationDuFichier(std::string_view nomFichier, double dateCreation) {
  if (nomFichier.empty() || TPath::EstCheminNonLocal(nomFichier) || !std::isfinite(dateCreation)) return false;
  int fd = ::open(TPath::VersLocal(nomFichier).c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool fixee = ::fsetxattr(fd, kAttributDateCreation, &dateCreation, sizeof dateCreation, 0) == 0;
  struct timespec temps[2];
  temps[0].tv_nsec = UTIME_OMIT;
  temps[0].tv_sec = 0;
  temps[1].tv_sec = static_cast<time_t>(UnixDepuisDateTime(dateCreation));
  temps[1].tv_nsec = 0;
  ::futimens(fd, temps);
  ::close(fd);
  return fixee;
}

bool TFile::DroitReelDEcrireDansRepertoire(std::string_view dossier) {
  try {
    if (TPath::EstCheminNonLocal(dossier)) return false;
    std::string nom = IncludeTrailingPathDelimiter(TPath::VersLocal(dossier)) + TKvFactoryGUID::CreateGUID();
    int fd = ::open(nom.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::close(fd) == 0;
    return ::unlink(nom.c_str()) == 0 && ok;
  } catch (...) {
    return false;
  }
}

bool TFile::EstCheminUNC(std::string_view chemin) {
  return chemin.size() >= 2 && chemin[0] == '\\' && chemin[1] == '\\';
}

std::string TFile::NomFichierTemporaire(std::string_view dossier, std::string_view prefixe,
                                        std::string_view extension) {
  const std::string base =
      dossier.empty() ? GetRepertoireTemporaire() : IncludeTrailingPathDelimiter(TPath::VersLocal(dossier));
  if (base.empty()) return {};
  // The file is created under its final name, extension included, so that no one can take the name between
  // its choice and its use.
  std::string suffixe(extension);
  if (!suffixe.empty() && suffixe.front() != '.') suffixe.insert(0, ".");
  const plateforme::TFichierTemporaire fichier = plateforme::CreerFichierTemporaire(base, prefixe, suffixe);
  if (fichier.Descripteur < 0) return {};
  ::close(fichier.Descripteur);
  return fichier.Chemin.string();
}

bool RemplacerFichier(std::string_view chemin, std::string_view octets) {
  if (chemin.empty() || TPath::EstCheminNonLocal(chemin)) return false;
  const std::string cible = TPath::VersLocal(chemin);
  std::string dossier = ExtractFilePath(cible);
  std::string temporaire = (dossier.empty() ? std::string("./") : dossier) + "." + ExtractFileName(cible) + ".XXXXXX";
  int fd = ::mkstemp(temporaire.data());
  if (fd < 0) return false;
  bool ok = true;
  struct stat st;
  if (::stat(cible.c_str(), &st) == 0)
    ::fchmod(fd, st.st_mode & 07777);
  else
    ::fchmod(fd, 0644);
  size_t fait = 0;
  while (ok && fait < octets.size()) {
    ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      fait += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporaire.c_str(), cible.c_str()) == 0;
  if (!ok) {
    ::unlink(temporaire.c_str());
    return false;
  }
  Synchroniser(dossier.empty() ? std::string(".") : dossier, O_RDONLY | O_DIRECTORY);
  return true;
}

TListeFichiers::~TListeFichiers() {
  for (auto& item : FItems)
    if (item.Proprietaire) delete item.Stream;
}

void TListeFichiers::AjouterFichier(std::string nomFichierComplet, TStream* stream, bool proprietaire) {
  FItems.push_back({std::move(nomFichierComplet), stream, proprietaire});
}

}  // namespace korvo
