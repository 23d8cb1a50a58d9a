#include "CommunProduits/ArchivagesEtSauvegardes/CompresseurAbZipper.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace fs = std::filesystem;

struct TKvAbZipper::TEtat {
  archive* Archive = nullptr;
  int Descripteur = -1;
  std::string Temporaire;
  TStream* Flux = nullptr;
  std::string Erreur;

  ~TEtat() {
    if (Archive) archive_write_free(Archive);
    if (Descripteur >= 0) ::close(Descripteur);
    if (!Temporaire.empty()) ::unlink(Temporaire.c_str());
  }

  static la_ssize_t Ecrire(archive*, void* client, const void* octets, size_t taille) {
    auto* etat = static_cast<TEtat*>(client);
    if (etat->Flux) {
      try {
        etat->Flux->WriteBuffer(octets, static_cast<int64_t>(taille));
      } catch (const std::exception& e) {
        etat->Erreur = e.what();
        return -1;
      }
      return static_cast<la_ssize_t>(taille);
    }
    size_t fait = 0;
    while (fait < taille) {
      const ssize_t n = ::write(etat->Descripteur, static_cast<const char*>(octets) + fait, taille - fait);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        etat->Erreur = std::strerror(n < 0 ? errno : ENOSPC);
        return -1;
      }
      fait += static_cast<size_t>(n);
    }
    return static_cast<la_ssize_t>(taille);
  }

  [[noreturn]] void Lever(const std::string& contexte) {
    std::string message =
        Erreur.empty() && Archive && archive_error_string(Archive) ? archive_error_string(Archive) : Erreur;
    throw Exception(contexte + " : " + message);
  }
};

TKvAbZipper::TKvAbZipper() = default;
TKvAbZipper::~TKvAbZipper() = default;

void TKvAbZipper::SetFichier(const std::string& fichier) {
  FEtat.reset();
  FEntrees.clear();
  FFichier = fichier;
  FFlux = nullptr;
}

void TKvAbZipper::SetFlux(TStream* flux) {
  FEtat.reset();
  FEntrees.clear();
  FFichier.clear();
  FFlux = flux;
}

void TKvAbZipper::Ouvrir() {
  if (FEtat) return;
  if (FFichier.empty() && !FFlux) throw Exception("Aucun fichier d'archive");
  auto etat = std::make_unique<TEtat>();
  etat->Flux = FFlux;
  if (!FFlux) {
    const fs::path cible(FFichier);
    std::string modele = (cible.parent_path() / ("." + cible.filename().string() + ".XXXXXX")).string();
    etat->Descripteur = ::mkostemp(modele.data(), O_CLOEXEC);
    if (etat->Descripteur < 0) throw Exception(FFichier + " : " + std::strerror(errno));
    etat->Temporaire = modele;
    ::fchmod(etat->Descripteur, 0600);
  }
  etat->Archive = archive_write_new();
  archive_write_set_format_zip(etat->Archive);
  archive_write_set_bytes_in_last_block(etat->Archive, 1);
  const std::string niveau = "zip:compression=deflate,zip:compression-level=" + std::to_string(FNiveau);
  if (archive_write_set_options(etat->Archive, niveau.c_str()) != ARCHIVE_OK)
    archive_write_set_options(etat->Archive, "zip:compression=deflate");
  if (archive_write_open2(etat->Archive, etat.get(), nullptr, &TEtat::Ecrire, nullptr, nullptr) != ARCHIVE_OK)
    etat->Lever(FFichier);
  FEtat = std::move(etat);
}

void TKvAbZipper::EcrireEntete(const std::string& nomEntree, int64_t taille, std::time_t date) {
  std::string nom = nomEntree;
  std::replace(nom.begin(), nom.end(), '\\', '/');
  archive_entry* entree = archive_entry_new();
  archive_entry_set_pathname(entree, nom.c_str());
  archive_entry_set_filetype(entree, AE_IFREG);
  archive_entry_set_perm(entree, 0600);
  archive_entry_set_size(entree, taille);
  archive_entry_set_mtime(entree, date, 0);
  const int r = archive_write_header(FEtat->Archive, entree);
  archive_entry_free(entree);
  if (r != ARCHIVE_OK) FEtat->Lever(nom);
  FEntrees.push_back(nom);
}

void TKvAbZipper::AjouterDepuisFichier(const std::string& chemin, const std::string& nomEntree) {
  Ouvrir();
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Exception(chemin + " : " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw Exception(chemin + " : " + std::strerror(EINVAL));
  }
  try {
    EcrireEntete(nomEntree, st.st_size, st.st_mtime);
    char tampon[1 << 16];
    int64_t restant = st.st_size;
    while (restant > 0) {
      const ssize_t lus = ::read(fd, tampon, static_cast<size_t>(std::min<int64_t>(restant, sizeof tampon)));
      if (lus < 0 && errno == EINTR) continue;
      if (lus <= 0) throw Exception(chemin + " : " + std::strerror(lus < 0 ? errno : EIO));
      if (archive_write_data(FEtat->Archive, tampon, static_cast<size_t>(lus)) != lus) FEtat->Lever(chemin);
      restant -= lus;
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

void TKvAbZipper::AjouterDepuisOctets(std::string_view octets, const std::string& nomEntree, std::time_t date) {
  Ouvrir();
  EcrireEntete(nomEntree, static_cast<int64_t>(octets.size()), date);
  if (!octets.empty() &&
      archive_write_data(FEtat->Archive, octets.data(), octets.size()) != static_cast<la_ssize_t>(octets.size()))
    FEtat->Lever(nomEntree);
}

void TKvAbZipper::Sauver() {
  Ouvrir();
  if (archive_write_close(FEtat->Archive) != ARCHIVE_OK) FEtat->Lever(FFichier);
  if (FEtat->Descripteur >= 0) {
    if (::fsync(FEtat->Descripteur) != 0 || ::close(FEtat->Descripteur) != 0) {
      FEtat->Descripteur = -1;
      throw Exception(FFichier + " : " + std::strerror(errno));
    }
    FEtat->Descripteur = -1;
    if (::rename(FEtat->Temporaire.c_str(), FFichier.c_str()) != 0)
      throw Exception(FFichier + " : " + std::strerror(errno));
    FEtat->Temporaire.clear();
    plateforme::ForcerDossierDe(FFichier);
  }
  FEtat.reset();
}

void TCompresseurAbZipper::SetFichier(const std::string& fichier) {
  FZipper->SetFichier(NomFichierZip(fichier, false));
}

std::string TCompresseurAbZipper::NomAvecBase(const std::string& nom, bool avecBase) const {
  if (!avecBase) return nom;
  // Every caller passes paths below the base folder: its length and delimiter are cut without comparing them.
  std::string base = FBaseDirectory;
  if (!base.empty() && base.back() != '/') base += '/';
  return nom.size() > base.size() ? nom.substr(base.size()) : std::string();
}

bool TCompresseurAbZipper::AjouterFichier(const std::string& chemin, const std::string& nomDansArchive) {
  std::error_code ec;
  if (!fs::is_regular_file(chemin, ec)) return false;
  FZipper->AjouterDepuisFichier(chemin, nomDansArchive);
  ++FNombreFichiersArchives;
  return true;
}

bool TCompresseurAbZipper::AjouterFichierDisque(const std::string& nomEntree, bool avecBase,
                                                const std::string& nomDisque) {
  return AjouterFichier(nomDisque.empty() ? nomEntree : nomDisque, NomAvecBase(nomEntree, avecBase));
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(TStream* flux, const std::string& nomDansArchive) {
  if (!flux) return false;
  std::string octets(static_cast<size_t>(flux->GetSize()), '\0');
  flux->SetPosition(0);
  if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  std::time_t date = std::time(nullptr);
  if (auto* fichier = dynamic_cast<TFileStream*>(flux)) {
    struct stat st {};
    if (::stat(fichier->Chemin().c_str(), &st) == 0) date = st.st_mtime;
  }
  FZipper->AjouterDepuisOctets(octets, nomDansArchive, date);
  return true;
}

int32_t TCompresseurAbZipper::AjouterFichiersAvecFiltre(const std::string& dossier, bool avecBase,
                                                        const std::vector<std::string>& aSauter) {
  const fs::path chemin = dossier.find(FBaseDirectory) != std::string::npos && !FBaseDirectory.empty()
                              ? fs::path(dossier)
                              : fs::path(FBaseDirectory) / dossier;
  std::vector<fs::directory_entry> entrees;
  std::error_code ec;
  for (fs::directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
  std::sort(entrees.begin(), entrees.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
  int32_t ajoutes = 0;
  for (const fs::directory_entry& entree : entrees) {
    if (entree.is_symlink(ec)) continue;
    const std::string nom = entree.path().filename().string();
    if (entree.is_directory(ec)) {
      if (nom.starts_with(".") || std::find(aSauter.begin(), aSauter.end(), nom) != aSauter.end()) continue;
      ajoutes += AjouterFichiersAvecFiltre(entree.path().string(), avecBase, aSauter);
    } else if (entree.is_regular_file(ec) && AjouterFichierDisque(entree.path().string(), avecBase)) {
      ++ajoutes;
      if (FProgression) FProgression->Progresser(1);
    }
  }
  return ajoutes;
}

}  // namespace korvo
