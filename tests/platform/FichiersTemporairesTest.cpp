#include "platform/FichiersTemporaires.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/FichierPartage.h"

namespace korvo::plateforme {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A system temporary folder of the test's own ($TMPDIR for the test), and a victim file outside it that a
// planted link points at.
class FichiersTemporaires : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "essai-temporaires-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FRacine = modele;
    FSysteme = FRacine / "tmp";
    fs::create_directory(FSysteme);
    fs::permissions(FSysteme, fs::perms::all | fs::perms::sticky_bit);
    FVictime = FRacine / "victime";
    std::ofstream(FVictime) << "intact";
    const char* ancien = std::getenv("TMPDIR");
    FAncienTmpdir = ancien ? ancien : "";
    FAvaitTmpdir = ancien != nullptr;
    setenv("TMPDIR", FSysteme.c_str(), 1);
  }
  void TearDown() override {
    if (FAvaitTmpdir)
      setenv("TMPDIR", FAncienTmpdir.c_str(), 1);
    else
      unsetenv("TMPDIR");
    std::error_code ignoree;
    fs::remove_all(FRacine, ignoree);
  }
  fs::path Attendu() const { return FSysteme / ("Korvo-" + std::to_string(::geteuid())); }

  fs::path FRacine, FSysteme, FVictime;
  std::string FAncienTmpdir;
  bool FAvaitTmpdir = false;
};

TEST_F(FichiersTemporaires, PrivateFolderIsOursAndClosed) {
  const fs::path prive = DossierTemporairePrive();
  EXPECT_EQ(prive, Attendu());
  struct stat st;
  ASSERT_EQ(::lstat(prive.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(DossierTemporairePrive(), prive) << "found again, not made anew";
}

// Whatever holds the expected name (a link to another folder, a folder others may enter, a file), it is neither
// used nor touched: the program takes a fresh folder of its own.
TEST_F(FichiersTemporaires, APlantedNameIsNeverUsed) {
  const fs::path ailleurs = FRacine / "ailleurs";
  fs::create_directory(ailleurs);
  const struct {
    const char* Cas;
    void (*Planter)(const fs::path& nom, const fs::path& ailleurs);
  } cas[] = {
      {"link", [](const fs::path& nom, const fs::path& cible) { fs::create_directory_symlink(cible, nom); }},
      {"open folder",
       [](const fs::path& nom, const fs::path&) {
         fs::create_directory(nom);
         fs::permissions(nom, fs::perms::all);
       }},
      {"file", [](const fs::path& nom, const fs::path&) { std::ofstream(nom) << "x"; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // Each case in a system folder of its own, so that the replacement of the previous case is not reused.
    const fs::path systeme = FRacine / (std::string("tmp-") + c.Cas);
    fs::create_directory(systeme);
    setenv("TMPDIR", systeme.c_str(), 1);
    const fs::path nom = systeme / ("Korvo-" + std::to_string(::geteuid()));
    c.Planter(nom, ailleurs);
    const fs::path prive = DossierTemporairePrive();
    ASSERT_FALSE(prive.empty());
    EXPECT_NE(prive, nom);
    EXPECT_EQ(prive.parent_path(), systeme);
    EXPECT_TRUE(EstDossierPrive(prive));
    const TFichierTemporaire f = CreerFichierTemporaire(prive, "essai-", ".txt");
    ASSERT_GE(f.Descripteur, 0);
    ::close(f.Descripteur);
    EXPECT_EQ(f.Chemin.parent_path(), prive);
    EXPECT_TRUE(fs::is_empty(ailleurs)) << "nothing was created through the planted name";
    EXPECT_EQ(DossierTemporairePrive(), prive) << "the replacement is kept for the process";
  }
}

TEST_F(FichiersTemporaires, FilesAreNewExclusiveAndPrivate) {
  const fs::path prive = DossierTemporairePrive();
  const TFichierTemporaire a = CreerFichierTemporaire(prive, "Journal-", ".html");
  const TFichierTemporaire b = CreerFichierTemporaire(prive, "Journal-", ".html");
  ASSERT_GE(a.Descripteur, 0);
  ASSERT_GE(b.Descripteur, 0);
  ::close(a.Descripteur);
  ::close(b.Descripteur);
  EXPECT_NE(a.Chemin, b.Chemin);
  for (const auto& f : {a, b}) {
    const std::string nom = f.Chemin.filename().string();
    EXPECT_TRUE(nom.starts_with("Journal-") && nom.ends_with(".html")) << nom;
    EXPECT_EQ(nom.size(), std::string("Journal-XXXXXX.html").size());
    EXPECT_EQ(fs::status(f.Chemin).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
  const TFichierTemporaire publique = CreerFichierTemporaire(prive, "cert-", ".tmp", 0644);
  ASSERT_GE(publique.Descripteur, 0);
  ::close(publique.Descripteur);
  EXPECT_EQ(fs::status(publique.Chemin).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_LT(CreerFichierTemporaire({}, "x", "").Descripteur, 0);
  EXPECT_LT(CreerFichierTemporaire(FRacine / "absent", "x", "").Descripteur, 0);
}

// A copy of a shared file never goes through a link or over a file already at its name.
TEST_F(FichiersTemporaires, SharedFileCopyNeverFollowsALink) {
  TFichierPartage journal((FRacine / "journal.log").string());
  ASSERT_TRUE(journal.Ouvrir());
  ASSERT_TRUE(journal.EcrireALaFin("lignes"));
  const fs::path lien = FRacine / "copie-lien";
  fs::create_symlink(FVictime, lien);
  EXPECT_FALSE(journal.CopierVers(lien.string()));
  EXPECT_EQ(Lire(FVictime), "intact");
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_FALSE(journal.CopierVers(FVictime.string())) << "an existing file is not overwritten";
  EXPECT_EQ(Lire(FVictime), "intact");
  ASSERT_TRUE(journal.CopierVers((FRacine / "copie").string()));
  EXPECT_EQ(Lire(FRacine / "copie"), "lignes");
}

}  // namespace
}  // namespace korvo::plateforme
