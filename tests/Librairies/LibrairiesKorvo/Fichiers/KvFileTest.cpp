#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFactoryGUID.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"

namespace korvo {
namespace {

std::string LireKvFile(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(KvFile, ExistsSizeSameFileAndDelete) {
  tests::DossierTemporaire d;
  std::ofstream(d / "a") << "abc";
  std::ofstream(d / "b") << "abc";
  std::ofstream(d / "c") << "abd";
  const std::string a = (d / "a").string();
  EXPECT_TRUE(TFile::Exists(a));
  EXPECT_FALSE(TFile::Exists(d.Chemin().string()));
  EXPECT_EQ(TFile::GetSize(a), 3);
  EXPECT_EQ(TFile::GetSize((d / "x").string()), 0);
  EXPECT_TRUE(TFile::SameFile(a, (d / "b").string()));
  EXPECT_FALSE(TFile::SameFile(a, (d / "c").string()));
  EXPECT_THROW(TFile::SameFile(a, (d / "x").string()), EFOpenError);
  EXPECT_GT(TFile::LastWriteTime(a), 40000.0);
  EXPECT_GT(TFile::CreationTime(a), 40000.0);
  EXPECT_EQ(TFile::LastWriteTime((d / "x").string()), 0.0);
  EXPECT_TRUE(TFile::Delete(a));
  EXPECT_FALSE(TFile::Delete(a));
}

TEST(KvFile, NamesAndRights) {
  tests::DossierTemporaire d;
  EXPECT_EQ(TFile::ReplaceIllegalChars("a:b?c*d", '_', "d"), "a_b_c__");
  EXPECT_TRUE(TFile::EstCheminUNC("\\\\srv\\share"));
  EXPECT_FALSE(TFile::EstCheminUNC("/srv"));
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(d.Chemin().string()));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire((d / "absent").string()));
  std::ofstream(d / "Notes.TXT") << "x";
  EXPECT_EQ(TFile::ExactFileCase((d / "notes.txt").string()), (d / "Notes.TXT").string());
  EXPECT_EQ(TFile::ExactFileCase((d / "autre.txt").string()), "");
  // The name is taken by creating the file, extension included: no one can take it between choice and use.
  std::string temporaire = TFile::NomFichierTemporaire(d.Chemin().string(), "kv", ".tmp");
  EXPECT_TRUE(temporaire.ends_with(".tmp"));
  EXPECT_EQ(ExtractFilePath(temporaire), IncludeTrailingPathDelimiter(d.Chemin().string()));
  EXPECT_TRUE(TFile::Exists(temporaire));
  EXPECT_EQ(TFile::GetSize(temporaire), 0);
  EXPECT_NE(TFile::NomFichierTemporaire(d.Chemin().string(), "kv", ".tmp"), temporaire);
  EXPECT_EQ(TFile::NomFichierTemporaire((d / "absent").string(), "kv", ".tmp"), "");
}

TEST(KvFile, CreationDateIsKeptAsTheLastWrite) {
  tests::DossierTemporaire d;
  std::ofstream(d / "a") << "x";
  TFile::ModifierDateDeCreationDuFichier((d / "a").string(), 45000.5);
  EXPECT_NEAR(TFile::LastWriteTime((d / "a").string()), 45000.5, 1e-5);
}

TEST(KvFile, CreationTimeSetIsTheTimeRead) {
  tests::DossierTemporaire d;
  std::ofstream(d / "a") << "x";
  const std::string a = (d / "a").string(), b = (d / "b").string();
  const double naissance = TFile::CreationTime(a);
  ASSERT_TRUE(TFile::ModifierDateDeCreationDuFichier(a, 44000.123456789));
  EXPECT_EQ(TFile::CreationTime(a), 44000.123456789);
  // Kept by a move (the undo of a base set aside moves it back and sets the time again).
  std::filesystem::rename(a, b);
  EXPECT_EQ(TFile::CreationTime(b), 44000.123456789);
  ASSERT_TRUE(TFile::ModifierDateDeCreationDuFichier(b, naissance));
  EXPECT_EQ(TFile::CreationTime(b), naissance);
  // A file never set answers its birth time; a missing one 0 and cannot be set.
  std::ofstream(d / "c") << "x";
  EXPECT_NEAR(TFile::CreationTime((d / "c").string()), TFile::LastWriteTime((d / "c").string()), 1.0 / 86400);
  EXPECT_FALSE(TFile::ModifierDateDeCreationDuFichier((d / "x").string(), 44000));
  EXPECT_EQ(TFile::CreationTime((d / "x").string()), 0.0);
}

TEST(KvFactoryGUID, TextForms) {
  std::string g = TKvFactoryGUID::CreateGUID();
  ASSERT_EQ(g.size(), 38u);
  EXPECT_EQ(g.front(), '{');
  EXPECT_EQ(g.find_first_of("abcdef"), std::string::npos);
  EXPECT_EQ(TKvFactoryGUID::CreateGUIDHexa().size(), 32u);
  EXPECT_NE(TKvFactoryGUID::CreateGUID(), g);
}

TEST(RemplacerFichier, ReplacesContentAndLeavesNoTemporary) {
  tests::DossierTemporaire d;
  const std::string f = (d / "conf.xml").string();
  ASSERT_TRUE(RemplacerFichier(f, "ancien"));
  ASSERT_TRUE(RemplacerFichier(f, "nouveau"));
  EXPECT_EQ(LireKvFile(f), "nouveau");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Chemin()), {}), 1);
  EXPECT_FALSE(RemplacerFichier((d / "absent" / "f").string(), "x"));
}

// A reader polling the file while it is replaced over and over sees one of the two full contents, never a
// part of one.
TEST(RemplacerFichier, ReaderNeverSeesAHalfWrittenFile) {
  tests::DossierTemporaire d;
  const std::string f = (d / "donnees").string();
  const std::string a(200000, 'a'), b(300000, 'b');
  ASSERT_TRUE(RemplacerFichier(f, a));
  std::atomic<bool> fini{false};
  std::atomic<int> lectures{0}, mauvaises{0};
  std::thread lecteur([&] {
    while (!fini) {
      std::string s = LireKvFile(f);
      if (s != a && s != b) ++mauvaises;
      ++lectures;
    }
  });
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(RemplacerFichier(f, i % 2 ? a : b));
  fini = true;
  lecteur.join();
  EXPECT_GT(lectures.load(), 0);
  EXPECT_EQ(mauvaises.load(), 0);
}

TEST(TListeFichiers, FreesOwnedStreamsOnly) {
  auto* possede = new TMemoryStream;
  TMemoryStream garde;
  {
    TListeFichiers liste;
    liste.AjouterFichier("a", possede, true);
    liste.AjouterFichier("b", &garde, false);
    EXPECT_EQ(liste.Count(), 2u);
  }
  garde.Write("x", 1);  // still alive (the sanitizer reports a double free otherwise)
  EXPECT_EQ(garde.GetSize(), 1);
}

}  // namespace
}  // namespace korvo
