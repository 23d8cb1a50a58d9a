#include "Librairies/LibrairiesKorvo/Fichiers/KvDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace {

struct Entree {
  std::string Nom;
  bool Dossier;
};

// The entries of a folder other than "." and "..", links followed for the kind; empty when unreadable.
std::vector<Entree> Lister(const std::string& dossier) {
  std::vector<Entree> r;
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return r;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    bool estDossier = ::stat((dossier + "/" + e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    r.push_back({e->d_name, estDossier});
  }
  ::closedir(d);
  return r;
}

std::string Local(std::string_view chemin) { return ExcludeTrailingPathDelimiter(TPath::VersLocal(chemin)); }

bool CopierFichier(const std::string& source, const std::string& destination) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  ::fstat(in, &st);
  int out = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
  if (out < 0) {
    ::close(in);
    return false;
  }
  char tampon[65536];
  bool ok = true;
  ssize_t n;
  while (ok && (n = ::read(in, tampon, sizeof tampon)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    for (ssize_t fait = 0; ok && fait < n;) {
      ssize_t w = ::write(out, tampon + fait, static_cast<size_t>(n - fait));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0)
        ok = false;
      else
        fait += w;
    }
  }
  ::close(in);
  ok = ::close(out) == 0 && ok;
  if (!ok) ::unlink(destination.c_str());
  return ok;
}

}  // namespace

bool CorrespondAuMasque(std::string_view nom, std::string_view masque) {
  if (masque == "*.*" || masque == "*" || masque.empty()) return true;
  return TPath::Correspondent(masque, nom);
}

bool TDirectory::CreateDirectory(std::string_view chemin) {
  if (chemin.empty() || TPath::EstCheminNonLocal(chemin)) return false;
  std::error_code ec;
  std::filesystem::create_directories(Local(chemin), ec);
  return Exists(chemin);
}

void TDirectory::CopyDirectory(std::string_view dossier, std::string_view chemin, IProgression* progression,
                               bool avecRecopieDesRepertoiresVides) {
  if (TPath::EstCheminNonLocal(dossier) || TPath::EstCheminNonLocal(chemin)) return;
  const std::string source = Local(dossier), destination = Local(chemin);
  // Created up front with the flag, so that empty leaf folders are reproduced too.
  if (avecRecopieDesRepertoiresVides) CreateDirectory(destination);
  for (const auto& e : Lister(source)) {
    if (e.Dossier) continue;
    CreateDirectory(destination);
    CopierFichier(source + "/" + e.Nom, destination + "/" + e.Nom);
    if (progression) progression->Progresser(1);
  }
  for (const auto& e : Lister(source)) {
    if (!e.Dossier || e.Nom.starts_with(".")) continue;
    CopyDirectory(source + "/" + e.Nom, destination + "/" + e.Nom, progression, avecRecopieDesRepertoiresVides);
  }
}

bool TDirectory::DeleteContent(std::string_view chemin, std::string_view filtre) {
  if (TPath::EstCheminNonLocal(chemin)) return false;
  const std::string dossier = Local(chemin);
  for (const auto& e : Lister(dossier)) {
    if (!CorrespondAuMasque(e.Nom, filtre)) continue;
    const std::string complet = dossier + "/" + e.Nom;
    struct stat st;
    bool lien = ::lstat(complet.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    // A link to a folder is removed, never followed.
    bool ok = e.Dossier && !lien ? Delete(complet, true) : ::unlink(complet.c_str()) == 0;
    if (!ok) return false;
  }
  return true;
}

bool TDirectory::Delete(std::string_view chemin, bool recursif) {
  if (TPath::EstCheminNonLocal(chemin)) return false;
  bool contenu = !recursif || DeleteContent(chemin, "*.*");
  return ::rmdir(Local(chemin).c_str()) == 0 && contenu;
}

bool TDirectory::Exists(std::string_view chemin) {
  if (chemin.empty() || TPath::EstCheminNonLocal(chemin)) return false;
  struct stat st;
  return ::stat(Local(chemin).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::unique_ptr<TStringList> TDirectory::GetDirectories(std::string_view chemin) {
  auto r = std::make_unique<TStringList>();
  if (TPath::EstCheminNonLocal(chemin)) return r;
  for (const auto& e : Lister(Local(chemin)))
    if (e.Dossier && !e.Nom.starts_with(".")) r->Add(e.Nom);
  return r;
}

std::unique_ptr<TStringList> TDirectory::GetFiles(std::string_view chemin, std::string_view masque,
                                                  bool uniquementLesFichiers) {
  auto r = std::make_unique<TStringList>();
  if (TPath::EstCheminNonLocal(chemin)) return r;
  for (const auto& e : Lister(Local(chemin))) {
    if (!CorrespondAuMasque(e.Nom, masque)) continue;
    if (!e.Dossier || (!uniquementLesFichiers && !e.Nom.starts_with("."))) r->Add(e.Nom);
  }
  return r;
}

int32_t TDirectory::FilesCount(std::string_view chemin) {
  if (TPath::EstCheminNonLocal(chemin)) return 0;
  int32_t n = 0;
  for (const auto& e : Lister(Local(chemin)))
    if (!e.Dossier) ++n;
  return n;
}

int32_t TDirectory::AllFilesCount(std::string_view dossier, std::string_view filtre, bool avecSousRepertoires) {
  if (TPath::EstCheminNonLocal(dossier)) return 0;
  const std::string d = Local(dossier);
  int32_t n = 0;
  for (const auto& e : Lister(d)) {
    if (!CorrespondAuMasque(e.Nom, filtre)) continue;
    if (!e.Dossier)
      ++n;
    else if (avecSousRepertoires)
      n += AllFilesCount(d + "/" + e.Nom, filtre, true);
  }
  return n;
}

std::string TDirectory::SpecialFolder(int32_t csidl) {
  switch (csidl) {
    case 26:
    case 28:
      return plateforme::DossierDonneesUtilisateur().string();
    case 35:
      return plateforme::DossierDonneesCommunes().string();
    case 5: {
      const char* home = std::getenv("HOME");
      return home ? home : "";
    }
    default:
      return {};
  }
}

std::string TDirectory::DeleteDirectoryUnauthorizedChar(std::string_view nom) {
  return TFile::ReplaceIllegalChars(nom, '_');
}

bool TDirectory::SetReadOnly(std::string_view chemin, bool lectureSeule, std::string_view filtre) {
  if (TPath::EstCheminNonLocal(chemin)) return false;
  const std::string dossier = Local(chemin);
  for (const auto& e : Lister(dossier)) {
    if (!CorrespondAuMasque(e.Nom, filtre)) continue;
    const std::string complet = dossier + "/" + e.Nom;
    if (e.Dossier) {
      if (!SetReadOnly(complet, lectureSeule, "*.*")) return false;
      continue;
    }
    struct stat st;
    if (::stat(complet.c_str(), &st) != 0) return false;
    mode_t mode = lectureSeule ? (st.st_mode & ~static_cast<mode_t>(0222)) : (st.st_mode | S_IWUSR);
    if (::chmod(complet.c_str(), mode & 07777) != 0) return false;
  }
  return true;
}

void TListeChemins::SetEnChaine(std::string_view texte) {
  // Entries may hold blanks: only ";" separates.
  bool strict = StrictDelimiter;
  StrictDelimiter = true;
  std::string cite(1, QuoteChar);
  for (char c : texte) {
    if (c == ';')
      cite += std::string(1, QuoteChar) + ";" + QuoteChar;
    else
      cite += c;
  }
  cite += QuoteChar;
  SetDelimitedText(cite);
  StrictDelimiter = strict;
}

bool TListeChemins::TrouverFichier(std::string_view nomRelatif, std::string& nomComplet) const {
  for (const auto& dossier : FLignes) {
    std::string candidat = TPath::VersLocal(dossier) + "/" + TPath::VersLocal(nomRelatif);
    if (TFile::Exists(candidat)) {
      nomComplet = candidat;
      return true;
    }
  }
  nomComplet.clear();
  return false;
}

}  // namespace korvo
