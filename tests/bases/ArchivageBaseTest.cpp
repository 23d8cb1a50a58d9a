// The files of a base into a zip (with a small libarchive compressor), the path of the automatic iCalendar
// settings, and the cursors of the tables kept and restored.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "ResultatsEssai.h"
#include "TablesEssai.h"
#include "bases/CompresseurZip.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// Writes a zip with libarchive; entries keep the names given.
class TCompresseurZipEssai : public TCompresseurZip {
  KORVO_CLASSE(TCompresseurZipEssai, TCompresseurZip)
 public:
  using TCompresseurZip::TCompresseurZip;
  ~TCompresseurZipEssai() override { Fermer(); }
  void SetFichier(const std::string& fichier) override {
    Fermer();
    Fichier = fichier;
    FArchive = archive_write_new();
    archive_write_set_format_zip(FArchive);
    if (archive_write_open_filename(FArchive, fichier.c_str()) != ARCHIVE_OK) Fermer();
  }
  bool AjouterFichier(const std::string& chemin, const std::string& nom) override {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    return Ecrire(nom, std::vector<uint8_t>{std::istreambuf_iterator<char>(f), {}});
  }
  bool AjouterFichierDepuisStream(TStream* flux, const std::string& nom) override {
    std::vector<uint8_t> octets(static_cast<size_t>(flux->GetSize()));
    flux->SetPosition(0);
    if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    ++DepuisFlux;
    return Ecrire(nom, octets);
  }
  void Fermer() {
    if (!FArchive) return;
    archive_write_close(FArchive);
    archive_write_free(FArchive);
    FArchive = nullptr;
  }
  std::string Fichier;
  int32_t DepuisFlux = 0;

 private:
  bool Ecrire(const std::string& nom, const std::vector<uint8_t>& octets) {
    if (!FArchive) return false;
    archive_entry* entree = archive_entry_new();
    archive_entry_set_pathname(entree, nom.c_str());
    archive_entry_set_size(entree, static_cast<la_int64_t>(octets.size()));
    archive_entry_set_filetype(entree, AE_IFREG);
    archive_entry_set_perm(entree, 0600);
    bool ok = archive_write_header(FArchive, entree) == ARCHIVE_OK &&
              archive_write_data(FArchive, octets.data(), octets.size()) == static_cast<la_ssize_t>(octets.size());
    archive_entry_free(entree);
    return ok;
  }
  struct archive* FArchive = nullptr;
};

// The entries of a zip, by name, with their contents.
std::map<std::string, std::vector<uint8_t>> Entrees(const std::string& zip) {
  std::map<std::string, std::vector<uint8_t>> entrees;
  struct archive* a = archive_read_new();
  archive_read_support_format_zip(a);
  if (archive_read_open_filename(a, zip.c_str(), 10240) == ARCHIVE_OK) {
    archive_entry* entree = nullptr;
    while (archive_read_next_header(a, &entree) == ARCHIVE_OK) {
      std::vector<uint8_t>& octets = entrees[archive_entry_pathname(entree)];
      uint8_t tampon[4096];
      for (la_ssize_t n; (n = archive_read_data(a, tampon, sizeof tampon)) > 0;)
        octets.insert(octets.end(), tampon, tampon + n);
    }
  }
  archive_read_free(a);
  return entrees;
}

std::vector<std::string> Noms(const std::map<std::string, std::vector<uint8_t>>& entrees) {
  std::vector<std::string> noms;
  for (const auto& [nom, _] : entrees) noms.push_back(nom);
  return noms;
}

void Ecrire(const fs::path& chemin, const std::string& texte) { std::ofstream(chemin, std::ios::binary) << texte; }

std::vector<std::string> ExtensionsIgnorees() {
  return std::vector<std::string>(ExtensionsFichiersBase().begin(), ExtensionsFichiersBase().end());
}

class ArchivageBase : public ::testing::Test {
 protected:
  // "a.zek" beside its companions, a namesake of another extension, another base, the users' folder, and links
  // that lead out of the folder.
  ArchivageBase() {
    base = (dossier / "base").string();
    fs::create_directories(fs::path(base) / "a" / "UTILISATEURS");
    zek = (fs::path(base) / "a.zek").string();
    {
      TBaseCompteurs compteurs;
      compteurs.Un->Valeurs = {1, 2, 3};
      EXPECT_TRUE(SansErreur(compteurs.Creer(zek)));
    }
    for (const char* nom : {"a.sem", "a.bak", "ab.zek"}) Ecrire(fs::path(base) / nom, nom);
    Ecrire(fs::path(base) / "a.txt", "notes");
    Ecrire(fs::path(base) / "a" / "UTILISATEURS" / "00_00000001_04.util", "réglages");
    Ecrire(dossier / "dehors.txt", "secret");
    fs::create_symlink(dossier / "dehors.txt", fs::path(base) / "a.lien");
    fs::create_symlink(dossier / "dehors.txt", fs::path(base) / "a" / "UTILISATEURS" / "00_00000002_04.util");
  }
  DossierTemporaire dossier;
  std::string base, zek;
};

TEST_F(ArchivageBase, FichiersDeLaBaseSansCompagnonsNiLiensSortants) {
  const std::string zip = (dossier / "sauvegarde.zip").string();
  {
    std::unique_ptr<TCompresseurZipEssai> compresseur(korvo::Creer<TCompresseurZipEssai>(zip));
    EXPECT_TRUE(TNetBase::AjouterFichiersBase(zek, compresseur.get(), true, ExtensionsIgnorees()));
  }
  const auto entrees = Entrees(zip);
  EXPECT_EQ(Noms(entrees), (std::vector<std::string>{"a.txt", "a.zek", "a/UTILISATEURS/00_00000001_04.util"}));
  EXPECT_EQ(entrees.at("a.zek"), OctetsFichier(zek));
  // Without the users' files.
  const std::string seul = (dossier / "seul.zip").string();
  {
    std::unique_ptr<TCompresseurZipEssai> compresseur(korvo::Creer<TCompresseurZipEssai>(seul));
    EXPECT_TRUE(TNetBase::AjouterFichiersBase(zek, compresseur.get(), false, ExtensionsIgnorees()));
  }
  EXPECT_EQ(Noms(Entrees(seul)), (std::vector<std::string>{"a.txt", "a.zek"}));
}

TEST_F(ArchivageBase, BaseChargeeDonneSonFichierOuvert) {
  TBaseCompteurs chargee;
  EXPECT_FALSE(chargee.LireFichier(zek, GOF_LectureEcritureExclusive));
  const std::string zip = (dossier / "chargee.zip").string();
  {
    std::unique_ptr<TCompresseurZipEssai> compresseur(korvo::Creer<TCompresseurZipEssai>(zip));
    EXPECT_TRUE(chargee.AjouterFichiersBaseChargee(compresseur.get(), true, ExtensionsIgnorees()));
    EXPECT_EQ(compresseur->DepuisFlux, 1);
  }
  const auto entrees = Entrees(zip);
  EXPECT_EQ(Noms(entrees), (std::vector<std::string>{"a.txt", "a.zek", "a/UTILISATEURS/00_00000001_04.util"}));
  EXPECT_EQ(entrees.at("a.zek"), OctetsFichier(zek));
}

TEST_F(ArchivageBase, NomForceEnZipEtDossierAbsent) {
  std::unique_ptr<TCompresseurZipEssai> compresseur(
      korvo::Creer<TCompresseurZipEssai>((dossier / "s.arch").string(), true));
  EXPECT_EQ(fs::path(compresseur->Fichier).filename(), "s.arch.zip");
  EXPECT_THROW(TNetBase::AjouterFichiersBase((dossier / "absent" / "x.zek").string(), compresseur.get(), false, {}),
               EExceptionNet);
}

TEST_F(ArchivageBase, ParametresIcalEtCurseurs) {
  TBaseEcole ecole;
  EXPECT_EQ(ecole.CheminParametresExportIcal(), "");
  const std::string chemin = (dossier / "ecole.zek").string();
  uint32_t a = ecole.Classes->Creer(TClasseEcole{0, "6A"});
  uint32_t b = ecole.Classes->Creer(TClasseEcole{0, "6B"});
  EXPECT_FALSE(ecole.Creer(chemin));
  const fs::path ical = dossier / "ecole" / "ICAL" / "ExportAutoIcal.xml";
  EXPECT_EQ(ecole.CheminParametresExportIcal(), ical.string());
  EXPECT_FALSE(fs::exists(ical.parent_path()));
  EXPECT_EQ(ecole.CheminParametresExportIcal(true), ical.string());
  EXPECT_TRUE(fs::is_directory(ical.parent_path()));

  ecole.Classes->Curseur()->Acceder(a);
  ecole.SauverCurseurs();
  ecole.Classes->Curseur()->Acceder(b);
  ecole.RestaurerCurseurs(0);
  EXPECT_EQ(ecole.Classes->Curseur()->NumeroCourant(), a);
}

}  // namespace
}  // namespace korvo::tests
