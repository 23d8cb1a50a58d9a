// Zip archives from outside: entries extracted below their folder only, links and hostile names refused before
// anything is written, sizes capped; the first ".zek" entry extracted alone.

#include "serveur/ArchiveZipConfinee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "ZipEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

bool FinitParZek(const std::string& nom) { return FinitParSansCasseAscii(nom, ".zek"); }

TEST(ArchiveZipConfinee, ExtractionSousLeDossier) {
  DossierTemporaire d;
  const std::vector<uint8_t> zip =
      ZipEssai({{"Lycee.zek", "base", {}}, {"LettreType/a.odt", "odt", {}}, {"./PHOTO//b.jpg", "jpg", {}}});
  const std::vector<std::string> ecrits = ExtraireArchive({{}, zip.data(), zip.size()}, (d / "cible").string());
  EXPECT_EQ(ecrits.size(), 3u);
  EXPECT_EQ(tests::TexteFichier(d / "cible" / "Lycee.zek"), "base");
  EXPECT_EQ(tests::TexteFichier(d / "cible" / "LettreType" / "a.odt"), "odt");
  EXPECT_EQ(tests::TexteFichier(d / "cible" / "PHOTO" / "b.jpg"), "jpg");
  // The first ".zek" entry alone, from a file.
  std::ofstream(d / "a.zip", std::ios::binary).write(reinterpret_cast<const char*>(zip.data()), zip.size());
  EXPECT_TRUE(ExtrairePremiereEntree({(d / "a.zip").string()}, FinitParZek, (d / "extrait.zek").string()));
  EXPECT_EQ(tests::TexteFichier(d / "extrait.zek"), "base");
  EXPECT_FALSE(ExtrairePremiereEntree(
      {(d / "a.zip").string()}, [](const std::string&) { return false; }, (d / "rien.zek").string()));
  EXPECT_FALSE(fs::exists(d / "rien.zek"));
}

TEST(ArchiveZipConfinee, EntreesHostilesRefuseesRienDEcrit) {
  struct TCas {
    const char* Quoi;
    std::vector<TEntreeZipEssai> Entrees;
  };
  const std::vector<TCas> cas{
      {"remontée", {{"a.odt", "a", {}}, {"../e.zek", "e", {}}}},
      {"remontée au milieu", {{"a/../../e.zek", "e", {}}}},
      {"absolu", {{"/tmp/e.zek", "e", {}}}},
      {"lien", {{"l.zek", {}, "/etc/passwd"}}},
      {"barre inverse", {{"..\\e.zek", "e", {}}}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    DossierTemporaire d;
    const std::vector<uint8_t> zip = ZipEssai(c.Entrees);
    EXPECT_ANY_THROW(ExtraireArchive({{}, zip.data(), zip.size()}, (d / "cible").string()));
    EXPECT_ANY_THROW(ExtrairePremiereEntree({{}, zip.data(), zip.size()}, FinitParZek, (d / "x.zek").string()));
    // Nothing at all beside or in the target.
    EXPECT_FALSE(fs::exists(d / "e.zek"));
    EXPECT_FALSE(fs::exists(d / "x.zek"));
    EXPECT_TRUE(!fs::exists(d / "cible") || fs::is_empty(d / "cible"));
  }
}

// Names written with "\\" (archives of older versions): read as "/", with the same refusals.
TEST(ArchiveZipConfinee, NomsAvecBarreInverse) {
  struct TCas {
    const char* Nom;
    const char* Normalise;  // nullptr: refused
  };
  const TCas cas[] = {{"Lycee2013\\PHOTO\\a.jpg", "Lycee2013/PHOTO/a.jpg"},
                      {"a/./b\\c", "a/b/c"},
                      {"../x", nullptr},
                      {"/etc/x", nullptr},
                      {"\\x", nullptr},
                      {"C:\\x", nullptr},
                      {"C:x", nullptr},
                      {"a\\..\\..\\x", nullptr},
                      {"", nullptr}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::string normalise;
    EXPECT_EQ(NormaliserNomEntreeArchive(c.Nom, normalise), c.Normalise != nullptr);
    if (c.Normalise) EXPECT_EQ(normalise, c.Normalise);
  }
  // The strict check for names from outside keeps refusing the backslash.
  EXPECT_FALSE(NomEntreeArchiveAdmis("a\\b"));
}

TEST(ArchiveZipConfinee, TaillesPlafonnees) {
  DossierTemporaire d;
  const std::vector<uint8_t> zip = ZipEssai({{"a.zek", std::string(5000, 'a'), {}}, {"b.zek", "b", {}}});
  TLimitesArchive limites;
  limites.TailleMaxEntree = 4096;
  EXPECT_ANY_THROW(ExtrairePremiereEntree({{}, zip.data(), zip.size()}, FinitParZek, (d / "x.zek").string(), limites));
  EXPECT_FALSE(fs::exists(d / "x.zek"));
  EXPECT_ANY_THROW(ExtraireArchive({{}, zip.data(), zip.size()}, (d / "cible").string(), limites));
  EXPECT_FALSE(fs::exists(d / "cible" / "a.zek"));
  EXPECT_FALSE(fs::exists(d / "cible" / "b.zek"));
  limites = {};
  limites.NombreMaxEntrees = 1;
  EXPECT_ANY_THROW(ExtraireArchive({{}, zip.data(), zip.size()}, (d / "cible").string(), limites));
  const std::vector<uint8_t> illisible{'P', 'K', 3, 4, 0};
  EXPECT_ANY_THROW(ExtraireArchive({{}, illisible.data(), illisible.size()}, (d / "cible").string()));
}

}  // namespace
}  // namespace korvo::tests
