#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "DossierTemporaire.h"

namespace korvo {
namespace {

struct CasCorrespondance {
  const char* Un;
  const char* Deux;
  bool Attendu;
};

TEST(KvPath, CorrespondentFollowsWildcardsIgnoringCase) {
  const CasCorrespondance cas[] = {
      {"*.TXT", "notes.txt", true},
      {"A?C", "abc", true},
      {"A*Z", "AbcdZ", true},
      {"abc", "abcd", false},
      {"abcd", "abc", false},
      {"abc", "abd", false},
      {"A*", "A", true},
      {"*.txt", "notes.doc", false},
      {"x/y/*.txt", "x/y/a.txt", true},
      {"C:\\Data\\*.TXT", "notes.txt", true},
  };
  for (const auto& c : cas) EXPECT_EQ(TPath::Correspondent(c.Un, c.Deux), c.Attendu) << c.Un << " / " << c.Deux;
}

TEST(KvPath, MakeJoinsUnlessTheNameIsRootedOrNotLocal) {
  EXPECT_EQ(TPath::Make("/data", "x.txt"), "/data/x.txt");
  EXPECT_EQ(TPath::Make("C:\\Data", "x.txt"), "C:/Data/x.txt");
  EXPECT_EQ(TPath::Make("/data/", "x.txt"), "/data/x.txt");
  EXPECT_EQ(TPath::Make("/data", "D:\\y.txt"), "D:/y.txt");
  EXPECT_EQ(TPath::Make("/data", "\\\\srv\\share\\y.txt"), "//srv/share/y.txt");
  EXPECT_EQ(TPath::Make("", "y.txt"), "y.txt");
  EXPECT_EQ(TPath::Make("/data", "/etc/y.txt"), "/etc/y.txt");
}

TEST(KvPath, SearchTriesEachTrimmedFolder) {
  tests::DossierTemporaire d;
  std::filesystem::create_directories(d / "A");
  std::filesystem::create_directories(d / "B");
  std::ofstream(d / "B" / "a.ini") << "x";
  std::string chemins = " " + (d / "A").string() + " ; ;" + (d / "B").string();
  EXPECT_EQ(TPath::Search("a.ini", chemins), (d / "B" / "a.ini").string());
  EXPECT_EQ(TPath::Search("absent.ini", chemins), "");
  EXPECT_FALSE(TPath::Exists("C:\\Windows"));
}

TEST(KvPath, EnvironmentReferencesExpand) {
  setenv("KORVO_TEST_VAR", "valeur", 1);
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("a/%KORVO_TEST_VAR%/b"), "a/valeur/b");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%KORVO_ABSENT%/b"), "%KORVO_ABSENT%/b");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("100%"), "100%");
}

TEST(KvPath, NameHelpers) {
  EXPECT_EQ(ExtractFilePath("a\\b/c.txt"), "a\\b/");
  EXPECT_EQ(ExtractFileName("a\\b/c.txt"), "c.txt");
  EXPECT_EQ(ExtractFileExt("a.b/c"), "");
  EXPECT_EQ(ChangeFileExt("a/c.txt", ".xml"), "a/c.xml");
  EXPECT_EQ(GetRepertoireTemporaire().back(), '/');
  EXPECT_EQ(RepertoireApplication().back(), '/');
}

}  // namespace
}  // namespace korvo
