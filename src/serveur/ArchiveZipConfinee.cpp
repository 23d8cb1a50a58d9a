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

TArchive Ouvrir(const TSourceArchive& source) {
  TArchive a(archive_read_new());
  if (!a) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {source.Fichier}));
  archive_read_support_format_zip(a.get());
  const int r = source.Octets ? archive_read_open_memory(a.get(), source.Octets, source.Taille)
                              : archive_read_open_filename(a.get(), source.Fichier.c_str(), 1 << 16);
  if (r != ARCHIVE_OK) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {Erreur(a.get())}));
  return a;
}

// The next entry (nil at the end); its name checked and its kind a regular file, else refused.
archive_entry* Suivante(archive* a, uint32_t& nombre, const TLimitesArchive& limites) {
  archive_entry* entree = nullptr;
  const int r = archive_read_next_header(a, &entree);
  if (r == ARCHIVE_EOF) return nullptr;
  if (r < ARCHIVE_WARN) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {Erreur(a)}));
  if (++nombre > limites.NombreMaxEntrees)
    throw Exception(Format(ArchiveZipConfinee_RS_TropGrande, {std::to_string(limites.TailleMaxTotale)}));
  const std::string texte = NomEntree(entree);
  const bool dossier = archive_entry_filetype(entree) == AE_IFDIR;
  if (!NomEntreeArchiveAdmis(texte) || (!dossier && archive_entry_filetype(entree) != AE_IFREG) ||
      archive_entry_hardlink(entree) || archive_entry_symlink(entree))
    throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {texte}));
  return entree;
}

// Copies the current entry's data into the file (created exclusively with mode 0600 after removing an old one),
// counting the bytes against the caps.
void Copier(archive* a, archive_entry* entree, const std::string& cible, uint64_t& total,
            const TLimitesArchive& limites) {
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
  if (ok && ::fsync(fd) != 0) ok = false;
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

bool ExtrairePremiereEntree(const TSourceArchive& source, const std::function<bool(const std::string& nom)>& choisir,
                            const std::string& cible, const TLimitesArchive& limites) {
  TArchive a = Ouvrir(source);
  uint32_t nombre = 0;
  uint64_t total = 0;
  while (archive_entry* entree = Suivante(a.get(), nombre, limites)) {
    if (archive_entry_filetype(entree) != AE_IFREG || !choisir(NomEntree(entree))) continue;
    Copier(a.get(), entree, cible, total, limites);
    return true;
  }
  return false;
}

std::vector<std::string> ExtraireArchive(const TSourceArchive& source, const std::string& dossier,
                                         const TLimitesArchive& limites) {
  // Every name checked before anything is written.
  {
    TArchive a = Ouvrir(source);
    uint32_t nombre = 0;
    uint64_t annonce = 0;
    while (archive_entry* entree = Suivante(a.get(), nombre, limites)) {
      const uint64_t taille = archive_entry_size_is_set(entree)
                                  ? static_cast<uint64_t>(std::max<la_int64_t>(archive_entry_size(entree), 0))
                                  : 0;
      annonce += taille;
      if (taille > limites.TailleMaxEntree || annonce > limites.TailleMaxTotale)
        throw Exception(Format(ArchiveZipConfinee_RS_TropGrande, {std::to_string(limites.TailleMaxTotale)}));
    }
  }
  std::error_code ec;
  fs::create_directories(dossier, ec);
  std::vector<std::string> ecrits;
  try {
    TArchive a = Ouvrir(source);
    uint32_t nombre = 0;
    uint64_t total = 0;
    while (archive_entry* entree = Suivante(a.get(), nombre, limites)) {
      const std::string nom = NomEntree(entree);
      std::string normalise;
      NormaliserCheminRelatif(nom, normalise);
      const fs::path cible = fs::path(dossier) / normalise;
      if (archive_entry_filetype(entree) == AE_IFDIR) {
        fs::create_directories(cible, ec);
        continue;
      }
      fs::create_directories(cible.parent_path(), ec);
      // The folders made for it must not lead out through a link that was already there.
      std::string confine;
      if (!EssayerCheminConfine(dossier, normalise, confine))
        throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {nom}));
      Copier(a.get(), entree, confine, total, limites);
      ecrits.push_back(confine);
    }
  } catch (...) {
    for (const std::string& f : ecrits) fs::remove(f, ec);
    throw;
  }
  return ecrits;
}

}  // namespace korvo
