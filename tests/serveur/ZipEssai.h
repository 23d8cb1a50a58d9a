// Zip archives for the tests, written with libarchive: regular entries with their content, or symbolic links.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvo::tests {

struct TEntreeZipEssai {
  std::string Nom;
  std::string Contenu;
  std::string Lien;  // a symbolic link to this target when set
};

inline std::vector<uint8_t> ZipEssai(const std::vector<TEntreeZipEssai>& entrees) {
  std::vector<uint8_t> octets(1 << 20);
  size_t ecrits = 0;
  archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  archive_write_open_memory(a, octets.data(), octets.size(), &ecrits);
  for (const TEntreeZipEssai& e : entrees) {
    archive_entry* entree = archive_entry_new();
    archive_entry_set_pathname(entree, e.Nom.c_str());
    archive_entry_set_perm(entree, 0644);
    if (!e.Lien.empty()) {
      archive_entry_set_filetype(entree, AE_IFLNK);
      archive_entry_set_symlink(entree, e.Lien.c_str());
      archive_entry_set_size(entree, 0);
      archive_write_header(a, entree);
    } else {
      archive_entry_set_filetype(entree, AE_IFREG);
      archive_entry_set_size(entree, static_cast<la_int64_t>(e.Contenu.size()));
      archive_write_header(a, entree);
      archive_write_data(a, e.Contenu.data(), e.Contenu.size());
    }
    archive_entry_free(entree);
  }
  archive_write_close(a);
  archive_write_free(a);
  octets.resize(ecrits);
  return octets;
}

}  // namespace korvo::tests
