#include "Librairies/LibrairiesKorvo/Fichiers/KvDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"

namespace korvo {
namespace {

class ProgressionComptee : public TProgressionSansAffichage {
 public:
  void Progresser(uint32_t nombre) override { FPas += static_cast<int32_t>(nombre); }
  int32_t FPas = 0;
};

void Ecrire(const std::filesystem::path& p, const std::string& texte = "x") {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << texte;
}

TEST(KvDirectory, CopyReportsOneStepPerFile) {
  tests::DossierTemporaire d;
  Ecrire(d / "src" / "a.txt");
  Ecrire(d / "src" / "b.txt");
  Ecrire(d / "src" / "sous" / "c.txt", "contenu");
  std::filesystem::create_directories(d / "src" / "vide");
  auto p = CreerRef<ProgressionComptee>();
  TDirectory::CopyDirectory((d / "src").string(), (d / "dst").string(), p.get(), false);
  EXPECT_EQ(p->FPas, 3);
  EXPECT_TRUE(TFile::SameFile((d / "src/sous/c.txt").string(), (d / "dst/sous/c.txt").string()));
  EXPECT_FALSE(TDirectory::Exists((d / "dst" / "vide").string()));
  TDirectory::CopyDirectory((d / "src").string(), (d / "dst2").string(), nullptr, true);
  EXPECT_TRUE(TDirectory::Exists((d / "dst2" / "vide").string()));
}

TEST(KvDirectory, ListsCountsAndDeletes) {
  tests::DossierTemporaire d;
  Ecrire(d / "a.txt");
  Ecrire(d / "b.doc");
  Ecrire(d / "s.txt" / "c.txt");
  Ecrire(d / ".cache" / "d.txt");
  auto fichiers = TDirectory::GetFiles(d.Chemin().string(), "*.txt", true);
  EXPECT_EQ(fichiers->Count(), 1);
  auto tout = TDirectory::GetFiles(d.Chemin().string(), "*.*", false);
  EXPECT_EQ(tout->Count(), 3);  // a.txt, b.doc, s.txt; never ".", ".." or ".cache"
  EXPECT_EQ(TDirectory::GetDirectories(d.Chemin().string())->Count(), 1);
  EXPECT_EQ(TDirectory::FilesCount(d.Chemin().string()), 2);
  EXPECT_EQ(TDirectory::AllFilesCount(d.Chemin().string(), "*.txt", true), 2);
  EXPECT_TRUE(TDirectory::DeleteContent(d.Chemin().string(), "*.txt"));
  EXPECT_FALSE(TFile::Exists((d / "a.txt").string()));
  EXPECT_TRUE(TFile::Exists((d / "b.doc").string()));
  EXPECT_FALSE(TDirectory::Exists((d / "s.txt").string()));
  EXPECT_TRUE(TDirectory::Delete((d / ".cache").string(), true));
  EXPECT_TRUE(TDirectory::CreateDirectory((d / "x" / "y").string()));
  EXPECT_FALSE(TDirectory::CreateDirectory(""));
  EXPECT_EQ(TDirectory::DeleteDirectoryUnauthorizedChar("a:b?c"), "a_b_c");
}

TEST(KvDirectory, ReadOnlyIsSetAndCleared) {
  tests::DossierTemporaire d;
  Ecrire(d / "s" / "a.txt");
  ASSERT_TRUE(TDirectory::SetReadOnly(d.Chemin().string(), true, "*.*"));
  EXPECT_EQ(std::filesystem::status(d / "s" / "a.txt").permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
  ASSERT_TRUE(TDirectory::SetReadOnly(d.Chemin().string(), false, "*.*"));
  EXPECT_NE(std::filesystem::status(d / "s" / "a.txt").permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

TEST(TListeChemins, KeepsEntriesWithBlanksAndFindsFiles) {
  tests::DossierTemporaire d;
  Ecrire(d / "b c" / "f.ini");
  TListeChemins liste;
  liste.SetEnChaine((d / "a").string() + ";" + (d / "b c").string());
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste[1], (d / "b c").string());
  std::string trouve;
  EXPECT_TRUE(liste.TrouverFichier("f.ini", trouve));
  EXPECT_EQ(trouve, (d / "b c" / "f.ini").string());
  EXPECT_FALSE(liste.TrouverFichier("g.ini", trouve));
  EXPECT_EQ(trouve, "");
}

TEST(DisqueInfos, StatusOfFoldersAndForeignDrives) {
  tests::DossierTemporaire d;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.Chemin().string(), nullptr, true), DS_DiskIsEmpty);
  Ecrire(d / "a");
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.Chemin().string(), nullptr, true), DS_DiskHasFiles);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(d.Chemin().string(), nullptr, true));
  std::string message;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque((d / "absent").string(), &message, true), DS_PathNotFound);
  EXPECT_TRUE(message.ends_with(" (" + (d / "absent").string() + "/)")) << message;
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret("X:", &message, true));
  EXPECT_TRUE(message.ends_with(" (X:/)")) << message;
  EXPECT_EQ(StatutDepuisErrno(EROFS), DS_DiskIsWriteProtected);
  EXPECT_EQ(StatutDepuisErrno(ENOSPC), DS_DiskIsFull);
  EXPECT_EQ(StatutDepuisErrno(12345), DS_UnKnown);
  EXPECT_TRUE(TKvPartition::EstDisqueDistant("\\\\srv\\share"));
  EXPECT_FALSE(TKvPartition::EstDisqueDistant(""));
  EXPECT_EQ(TKvPartition::GetVolumeInformation(""), 0u);
  EXPECT_TRUE(EstExtensionArchive(".HZEK"));
  EXPECT_TRUE(EstExtensionArchive(".Zip"));
  EXPECT_EQ(TDisqueInfos("C:\\Data\\x").Lecteur(), "C:");
  EXPECT_EQ(TDisqueInfos("\\\\srv\\share\\x").Lecteur(), "\\\\srv\\share");
}

}  // namespace
}  // namespace korvo
