#include "serveur/ArchiveZipConfinee.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/CheminConfine.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

struct TLibererArchive {
  void operator()(archive* a) const { archive_read_free(a); }
};
using TArchive = std::unique_ptr<archive, TLibererArchive>;

// The archive's last error ("" when it has none).
std::string Erreur(archive* a) {
  const char* texte = archive_error_string(a);
  return texte ? texte : "";
}

// The entry's name ("" when it has none).
std::string NomEntree(archive_entry* entree) {
  const char* nom = archive_entry_pathname(entree);
  return nom ? nom : "";
}

TArchive Ouvrir(const TSourceArchive& source, bool tousFormats) {
  TArchive a(archive_read_new());
  if (!a) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {source.Fichier}));
  archive_read_support_format_zip(a.get());
  if (tousFormats) {
    archive_read_support_format_tar(a.get());
    archive_read_support_format_gnutar(a.get());
    archive_read_support_format_raw(a.get());
    archive_read_support_filter_gzip(a.get());
  }
  std::error_code ec;
  const bool vide = source.Octets ? source.Taille == 0 : fs::file_size(source.Fichier, ec) == 0 && !ec;
  if (vide) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {source.Fichier}));
  const int r = source.Octets ? archive_read_open_memory(a.get(), source.Octets, source.Taille)
                              : archive_read_open_filename(a.get(), source.Fichier.c_str(), 1 << 16);
  if (r != ARCHIVE_OK) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {Erreur(a.get())}));
  return a;
}

// Copies the current entry's data into the file (created exclusively with mode 0600 after removing an old one),
// counting the bytes against the caps.
void Copier(archive* a, archive_entry* entree, const std::string& cible, uint64_t& total,
            const TLimitesArchive& limites, bool synchroniser = true) {
  std::error_code ec;
  fs::remove(cible, ec);
  const int fd = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {NomEntree(entree)}));
  uint64_t taille = 0;
  bool ok = true;
  std::string erreur;
  char tampon[1 << 16];
  for (;;) {
    const la_ssize_t lus = archive_read_data(a, tampon, sizeof tampon);
    if (lus == 0) break;
    if (lus < 0) {
      ok = false;
      erreur = Format(ArchiveZipConfinee_RS_Illisible, {Erreur(a)});
      break;
    }
    taille += static_cast<uint64_t>(lus);
    total += static_cast<uint64_t>(lus);
    if (taille > limites.TailleMaxEntree || total > limites.TailleMaxTotale) {
      ok = false;
      erreur = Format(
          ArchiveZipConfinee_RS_TropGrande,
          {std::to_string(taille > limites.TailleMaxEntree ? limites.TailleMaxEntree : limites.TailleMaxTotale)});
      break;
    }
    for (la_ssize_t fait = 0; fait < lus;) {
      const ssize_t n = ::write(fd, tampon + fait, static_cast<size_t>(lus - fait));
      if (n <= 0) {
        ok = false;
        erreur = Format(ArchiveZipConfinee_RS_EntreeRefusee, {NomEntree(entree)});
        break;
      }
      fait += n;
    }
    if (!ok) break;
  }
  if (ok && synchroniser && ::fsync(fd) != 0) ok = false;
  ::close(fd);
  if (!ok) {
    fs::remove(cible, ec);
    throw Exception(erreur.empty() ? Format(ArchiveZipConfinee_RS_EntreeRefusee, {cible}) : erreur);
  }
}

}  // namespace

bool NomEntreeArchiveAdmis(const std::string& nom) {
  if (nom.empty() || nom.find('\\') != std::string::npos || nom.find('\0') != std::string::npos) return false;
  if (nom.size() >= 2 && nom[1] == ':') return false;
  std::string normalise;
  return NormaliserCheminRelatif(nom, normalise) && !normalise.empty();
}

bool NormaliserNomEntreeArchive(const std::string& nom, std::string& normalise) {
  std::string barres = nom;
  std::replace(barres.begin(), barres.end(), '\\', '/');
  if (!NomEntreeArchiveAdmis(barres)) return false;
  return NormaliserCheminRelatif(barres, normalise) && !normalise.empty();
}

struct TLecteurArchiveConfinee::TEtat {
  TArchive Archive;
  TLimitesArchive Limites;
  std::string Fichier;
  bool AntiSlash = false;
  uint32_t Nombre = 0;
  uint64_t Annonce = 0;  // declared bytes so far
  uint64_t Total = 0;    // bytes read so far
  archive_entry* Courante = nullptr;
  TEntreeArchiveConfinee Entree;
};

TLecteurArchiveConfinee::TLecteurArchiveConfinee(const TSourceArchive& source, const TLimitesArchive& limites,
                                                 bool tousFormats, bool antiSlash)
    : FEtat(std::make_unique<TEtat>()) {
  FEtat->Archive = Ouvrir(source, tousFormats);
  FEtat->Limites = limites;
  FEtat->Fichier = source.Fichier;
  FEtat->AntiSlash = antiSlash;
}

TLecteurArchiveConfinee::~TLecteurArchiveConfinee() = default;

const TEntreeArchiveConfinee* TLecteurArchiveConfinee::Suivante() {
  archive* a = FEtat->Archive.get();
  const TLimitesArchive& limites = FEtat->Limites;
  archive_entry* entree = nullptr;
  FEtat->Courante = nullptr;
  const int r = archive_read_next_header(a, &entree);
  if (r == ARCHIVE_EOF) return nullptr;
  if (r < ARCHIVE_WARN) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {Erreur(a)}));
  if (++FEtat->Nombre > limites.NombreMaxEntrees)
    throw Exception(Format(ArchiveZipConfinee_RS_TropGrande, {std::to_string(limites.TailleMaxTotale)}));
  std::string texte = NomEntree(entree);
  // A plain gzip file: its one entry is the file without ".gz"; any other input read raw is no archive.
  if (archive_format(a) == ARCHIVE_FORMAT_RAW) {
    if (archive_filter_count(a) < 2) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {FEtat->Fichier}));
    const fs::path fichier = fs::path(FEtat->Fichier).filename();
    texte = fichier.extension() == ".gz" ? fichier.stem().string() : "data";
    if (texte.empty()) texte = "data";
  }
  const bool dossier = archive_entry_filetype(entree) == AE_IFDIR;
  std::string normalise;
  const bool admis = FEtat->AntiSlash ? NormaliserNomEntreeArchive(texte, normalise)
                                      : NomEntreeArchiveAdmis(texte) && NormaliserCheminRelatif(texte, normalise);
  if (!admis || (!dossier && archive_entry_filetype(entree) != AE_IFREG) || archive_entry_hardlink(entree) ||
      archive_entry_symlink(entree))
    throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {texte}));
  const int64_t taille = archive_entry_size_is_set(entree) ? archive_entry_size(entree) : -1;
  if (taille > 0) {
    FEtat->Annonce += static_cast<uint64_t>(taille);
    if (static_cast<uint64_t>(taille) > limites.TailleMaxEntree || FEtat->Annonce > limites.TailleMaxTotale)
      throw Exception(Format(ArchiveZipConfinee_RS_TropGrande, {std::to_string(limites.TailleMaxTotale)}));
  }
  FEtat->Courante = entree;
  FEtat->Entree = TEntreeArchiveConfinee{texte, normalise, dossier, taille};
  return &FEtat->Entree;
}

std::string TLecteurArchiveConfinee::ExtraireVers(const std::string& dossier, const std::string& nomRelatif,
                                                  bool synchroniser) {
  if (!FEtat->Courante) throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {nomRelatif}));
  std::string normalise;
  if (!NormaliserNomEntreeArchive(nomRelatif, normalise))
    throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {nomRelatif}));
  std::error_code ec;
  fs::create_directories((fs::path(dossier) / normalise).parent_path(), ec);
  // The folders made for it must not lead out through a link that was already there.
  std::string confine;
  if (!EssayerCheminConfine(dossier, normalise, confine))
    throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {nomRelatif}));
  Copier(FEtat->Archive.get(), FEtat->Courante, confine, FEtat->Total, FEtat->Limites, synchroniser);
  return confine;
}

std::string TLecteurArchiveConfinee::Lire() {
  std::string octets;
  if (!FEtat->Courante) return octets;
  archive* a = FEtat->Archive.get();
  char tampon[1 << 16];
  for (;;) {
    const la_ssize_t lus = archive_read_data(a, tampon, sizeof tampon);
    if (lus == 0) break;
    if (lus < 0) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {Erreur(a)}));
    FEtat->Total += static_cast<uint64_t>(lus);
    if (octets.size() + static_cast<size_t>(lus) > FEtat->Limites.TailleMaxEntree ||
        FEtat->Total > FEtat->Limites.TailleMaxTotale)
      throw Exception(Format(ArchiveZipConfinee_RS_TropGrande, {std::to_string(FEtat->Limites.TailleMaxEntree)}));
    octets.append(tampon, static_cast<size_t>(lus));
  }
  return octets;
}

void SynchroniserSystemeDeFichiers(const std::string& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

bool ExtrairePremiereEntree(const TSourceArchive& source, const std::function<bool(const std::string& nom)>& choisir,
                            const std::string& cible, const TLimitesArchive& limites) {
  TLecteurArchiveConfinee lecteur(source, limites);
  while (const TEntreeArchiveConfinee* entree = lecteur.Suivante()) {
    if (entree->Dossier || !choisir(entree->Nom)) continue;
    const fs::path chemin(cible);
    lecteur.ExtraireVers(chemin.parent_path().string(), chemin.filename().string());
    return true;
  }
  return false;
}

std::vector<std::string> ExtraireArchive(const TSourceArchive& source, const std::string& dossier,
                                         const TLimitesArchive& limites) {
  // Every name checked before anything is written.
  {
    TLecteurArchiveConfinee lecteur(source, limites);
    while (lecteur.Suivante()) {
    }
  }
  std::error_code ec;
  fs::create_directories(dossier, ec);
  std::vector<std::string> ecrits;
  try {
    TLecteurArchiveConfinee lecteur(source, limites);
    while (const TEntreeArchiveConfinee* entree = lecteur.Suivante()) {
      if (entree->Dossier) {
        std::string confine;
        if (EssayerCheminConfine(dossier, entree->Normalise, confine)) fs::create_directories(confine, ec);
        continue;
      }
      ecrits.push_back(lecteur.ExtraireVers(dossier, entree->Normalise));
    }
  } catch (...) {
    for (const std::string& f : ecrits) fs::remove(f, ec);
    throw;
  }
  return ecrits;
}

}  // namespace korvo
