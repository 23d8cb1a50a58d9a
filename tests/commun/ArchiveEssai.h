// Helpers of the archive tests: files written and read, a fixture base folder, the entries of a zip, and Info-ZIP's
// `unzip -t` run on an archive.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace korvo::tests {

inline void EcrireFichierEssai(const std::filesystem::path& chemin, const std::string& octets) {
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << octets;
}

inline std::string LireFichierEssai(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The entries of an archive in order, with their contents.
inline std::vector<std::pair<std::string, std::string>> EntreesArchive(const std::filesystem::path& zip) {
  std::vector<std::pair<std::string, std::string>> entrees;
  archive* a = archive_read_new();
  archive_read_support_format_all(a);
  archive_read_support_filter_all(a);
  if (archive_read_open_filename(a, zip.c_str(), 1 << 16) == ARCHIVE_OK) {
    archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
      std::string contenu;
      char tampon[8192];
      for (la_ssize_t n; (n = archive_read_data(a, tampon, sizeof tampon)) > 0;)
        contenu.append(tampon, static_cast<size_t>(n));
      entrees.emplace_back(archive_entry_pathname(e), contenu);
    }
  }
  archive_read_free(a);
  return entrees;
}

struct TEntreeEssai {
  std::string Nom, Contenu;
  std::string Lien;  // a symbolic link to this target when set
};
enum class TFormatEssai { Zip, Tar, TarGz };

// An archive file of these entries, written by libarchive as they are named.
inline void EcrireArchiveEssai(const std::filesystem::path& chemin, const std::vector<TEntreeEssai>& entrees,
                               TFormatEssai format = TFormatEssai::Zip) {
  archive* a = archive_write_new();
  if (format == TFormatEssai::Zip) {
    archive_write_set_format_zip(a);
    archive_write_set_options(a, "zip:compression=store");
  } else {
    archive_write_set_format_pax_restricted(a);
    if (format == TFormatEssai::TarGz) archive_write_add_filter_gzip(a);
  }
  archive_write_open_filename(a, chemin.c_str());
  for (const TEntreeEssai& e : entrees) {
    archive_entry* entree = archive_entry_new();
    archive_entry_set_pathname(entree, e.Nom.c_str());
    archive_entry_set_perm(entree, 0644);
    archive_entry_set_filetype(entree, e.Lien.empty() ? AE_IFREG : AE_IFLNK);
    if (!e.Lien.empty()) archive_entry_set_symlink(entree, e.Lien.c_str());
    archive_entry_set_size(entree, static_cast<la_int64_t>(e.Lien.empty() ? e.Contenu.size() : 0));
    archive_write_header(a, entree);
    if (e.Lien.empty() && !e.Contenu.empty()) archive_write_data(a, e.Contenu.data(), e.Contenu.size());
    archive_entry_free(entree);
  }
  archive_write_close(a);
  archive_write_free(a);
}

// A tar whose one entry declares `taille` bytes and holds none.
inline void EcrireTarTailleAnnoncee(const std::filesystem::path& chemin, uint64_t taille) {
  std::string entete(512, '\0');
  auto champ = [&](size_t position, size_t longueur, const std::string& valeur) {
    entete.replace(position, valeur.size(), valeur);
    (void)longueur;
  };
  champ(0, 100, "grand.bin");
  champ(100, 8, "0000644");
  champ(108, 8, "0000000");
  champ(116, 8, "0000000");
  char octal[16];
  std::snprintf(octal, sizeof octal, "%011llo", static_cast<unsigned long long>(taille));
  champ(124, 12, octal);
  champ(136, 12, "00000000000");
  champ(156, 1, "0");
  champ(257, 6, std::string("ustar\0", 6));
  champ(263, 2, "00");
  entete.replace(148, 8, "        ");
  unsigned somme = 0;
  for (unsigned char c : entete) somme += c;
  std::snprintf(octal, sizeof octal, "%06o", somme);
  entete.replace(148, 7, std::string(octal, 6) + std::string(1, '\0'));
  std::ofstream(chemin, std::ios::binary) << entete << std::string(4096, 'z');
}

// Info-ZIP's check of every entry (CRC and structure); true when it passes.
inline bool UnzipTestPasse(const std::filesystem::path& zip) {
  const std::string commande = "unzip -tqq '" + zip.string() + "' >/dev/null 2>&1";
  return std::system(commande.c_str()) == 0;
}

// The fixture base Lycee2013 beside its companions, its users' files, photos (one in a sub-folder), an empty letter
// templates folder, a journal file.
struct TBaseEssai {
  std::filesystem::path Dossier, Base, Journal;
  explicit TBaseEssai(const std::filesystem::path& racine, const std::string& nom = "Lycee2013")
      : Dossier(racine / "bases"), Base(Dossier / (nom + ".zek")), Journal(racine / "journal" / "journal.html") {
    EcrireFichierEssai(Base, std::string("ZEK\0base", 8) + std::string(5000, 'x'));
    for (const char* ext : {".sauv", ".ZIP", ".HZEK", ".sem"}) EcrireFichierEssai(Dossier / (nom + ext), "non");
    EcrireFichierEssai(Dossier / (nom + ".cmp"), "compagnon");
    EcrireFichierEssai(Dossier / "Autre.zek", "autre base");
    EcrireFichierEssai(Dossier / nom / "UTILISATEURS" / "00_00000001_04.util", "reglages");
    EcrireFichierEssai(Dossier / nom / "PHOTO" / "a.jpg", std::string(3000, '\xff'));
    EcrireFichierEssai(Dossier / nom / "PHOTO" / "eleves" / "b.jpg", "photo b");
    std::filesystem::create_directories(Dossier / nom / "LettreType" / "vide");
    EcrireFichierEssai(Journal, "<html>journal</html>");
  }
};

}  // namespace korvo::tests
