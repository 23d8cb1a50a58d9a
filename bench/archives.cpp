// The archive of a base of 1,000,000 articles (48-byte records) with 200 photos, against libarchive writing the same
// files in the same order at the same deflate level, synced and renamed as the builder does; and its extraction
// under a new name against libarchive extracting every entry, then flushing the file system once as the extractor does.
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "DossierDisque.h"

namespace {

namespace fs = std::filesystem;

struct TDonnees {
  fs::path Dossier, Base, Zip;
  std::vector<std::pair<fs::path, std::string>> Fichiers;  // disk file, entry name, in the builder's order
};

void Ecrire(const fs::path& chemin, const std::string& octets) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << octets;
}

const TDonnees& Donnees() {
  static TDonnees d = [] {
    TDonnees r;
    r.Dossier = korvo::bench::DossierSurDisque("bench_archives");
    r.Base = r.Dossier / "bases" / "Lycee2013.zek";
    std::mt19937 alea(42);
    std::string base;
    base.reserve(48u * 1000000u);
    char article[48];
    for (uint32_t i = 0; i < 1000000; ++i) {
      std::memset(article, 0, sizeof article);
      std::memcpy(article, &i, sizeof i);
      const uint32_t v = alea() % 5000;
      std::memcpy(article + 4, &v, sizeof v);
      std::snprintf(article + 8, 40, "Eleve %u classe %u", i % 1200, v % 40);
      base.append(article, sizeof article);
    }
    Ecrire(r.Base, base);
    r.Fichiers.push_back({r.Base, "Lycee2013.zek"});
    std::string photo(30000, '\0');
    for (int p = 0; p < 200; ++p) {
      for (char& c : photo) c = static_cast<char>(alea());
      const std::string nom = "photo" + std::to_string(1000 + p) + ".jpg";
      const fs::path chemin = r.Dossier / "bases" / "Lycee2013" / "PHOTO" / nom;
      Ecrire(chemin, photo);
      r.Fichiers.push_back({chemin, "Lycee2013/PHOTO/" + nom});
    }
    r.Zip = r.Dossier / "Lycee2013.arch.zip";
    // The files just made are on disk before anything is measured (else the first flush measured writes them).
    korvo::SynchroniserSystemeDeFichiers(r.Dossier.string());
    return r;
  }();
  return d;
}

korvo::TypeChoixRecuperation Choix() {
  korvo::TypeChoixRecuperation choix;
  choix.AvecJournalEvt = false;
  choix.AvecFichierProfils = false;
  return choix;
}

void Sujet_Archive(benchmark::State& etat) {
  const TDonnees& d = Donnees();
  for (auto _ : etat) {
    korvo::TConstructeurArchiveBaseComplete constructeur(d.Base.string(), Choix());
    constructeur.LancerConstruction(d.Zip.string());
  }
}

void Reference_Archive(benchmark::State& etat) {
  const TDonnees& d = Donnees();
  const std::string cible = (d.Dossier / "reference.zip").string(), temporaire = cible + ".tmp";
  std::vector<char> tampon(1 << 16);
  for (auto _ : etat) {
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_options(a, "zip:compression=deflate,zip:compression-level=6");
    archive_write_open_fd(a, fd);
    for (const auto& [chemin, nom] : d.Fichiers) {
      archive_entry* e = archive_entry_new();
      archive_entry_set_pathname(e, nom.c_str());
      archive_entry_set_filetype(e, AE_IFREG);
      archive_entry_set_perm(e, 0600);
      archive_entry_set_size(e, static_cast<la_int64_t>(fs::file_size(chemin)));
      archive_write_header(a, e);
      archive_entry_free(e);
      const int f = ::open(chemin.c_str(), O_RDONLY);
      for (ssize_t n; (n = ::read(f, tampon.data(), tampon.size())) > 0;) archive_write_data(a, tampon.data(), n);
      ::close(f);
    }
    const std::string descriptif = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<InfosArchive/>\n";
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "ContenuArchive.xml");
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0600);
    archive_entry_set_size(e, static_cast<la_int64_t>(descriptif.size()));
    archive_write_header(a, e);
    archive_write_data(a, descriptif.data(), descriptif.size());
    archive_entry_free(e);
    archive_write_close(a);
    archive_write_free(a);
    ::fsync(fd);
    ::close(fd);
    ::rename(temporaire.c_str(), cible.c_str());
  }
}

void Sujet_Extraction(benchmark::State& etat) {
  const TDonnees& d = Donnees();
  if (!fs::exists(d.Zip)) {
    korvo::TConstructeurArchiveBaseComplete constructeur(d.Base.string(), Choix());
    constructeur.LancerConstruction(d.Zip.string());
    korvo::SynchroniserSystemeDeFichiers(d.Dossier.string());
  }
  const fs::path cible = d.Dossier / "sujet";
  for (auto _ : etat) {
    fs::remove_all(cible);
    std::string nom = "Lycee2014";
    if (!korvo::DecompacterArchive(d.Zip.string(), cible.string(), false, nom)) etat.SkipWithError("extraction");
  }
}

void Reference_Extraction(benchmark::State& etat) {
  const TDonnees& d = Donnees();
  if (!fs::exists(d.Zip)) {
    korvo::TConstructeurArchiveBaseComplete constructeur(d.Base.string(), Choix());
    constructeur.LancerConstruction(d.Zip.string());
    korvo::SynchroniserSystemeDeFichiers(d.Dossier.string());
  }
  const fs::path cible = d.Dossier / "reference";
  for (auto _ : etat) {
    fs::remove_all(cible);
    fs::create_directories(cible);
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    archive_read_open_filename(a, d.Zip.c_str(), 1 << 16);
    archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
      const std::string chemin = (cible / archive_entry_pathname(e)).string();
      archive_entry_set_pathname(e, chemin.c_str());
      archive_read_extract(a, e, ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    }
    archive_read_free(a);
    // Durable as the subject's extraction: one flush of the file system.
    korvo::SynchroniserSystemeDeFichiers(cible.string());
  }
}

}  // namespace

BENCHMARK(Sujet_Archive)->Name("Sujet/Archive")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Reference_Archive)->Name("Reference/Archive")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Sujet_Extraction)->Name("Sujet/Extraction")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Reference_Extraction)->Name("Reference/Extraction")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
