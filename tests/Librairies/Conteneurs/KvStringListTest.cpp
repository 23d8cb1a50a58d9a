#include "Librairies/Conteneurs/KvStringList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"

namespace korvo {
namespace {

TKvStringList AbcDe() {
  TKvStringList l;
  l.Add("abc");
  l.Add("de");
  return l;
}

TEST(KvStringList, Distances) {
  TKvStringList l = AbcDe();
  EXPECT_EQ(l.DistanceEntrePositions(0, 2, 1, 2), 3);
  EXPECT_EQ(l.DistanceEntrePositions(1, 2, 0, 2), -3);
  EXPECT_EQ(l.DistanceEntrePositions(0, 1, 0, 1), 0);
  EXPECT_EQ(l.DistanceEntrePositions(0, 1, 9, 1), 5);  // an end past the text counts to its end
}

TEST(KvStringList, DeletingASectionJoinsTheLines) {
  TKvStringList l = AbcDe();
  EXPECT_EQ(l.SupprimerSection(0, 2, 1, 2), 3);
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l[0], "ae");
  TKvStringList m = AbcDe();
  EXPECT_EQ(m.SupprimerSection(0, 2, 0, 3), 1);
  EXPECT_EQ(m[0], "ac");
  TKvStringList n = AbcDe();
  EXPECT_EQ(n.SupprimerSection(0, 3, 5, 1), 3);  // a lowered end takes the whole last line
  EXPECT_EQ(n.Lignes(), (std::vector<std::string>{"ab"}));
}

TEST(KvStringList, MovingPositions) {
  struct Cas {
    int32_t Ligne, Colonne, Delta, LigneAttendue, ColonneAttendue, Resultat;
  };
  const Cas cas[] = {
      {0, 3, 2, 1, 2, 2}, {1, 1, 5, 1, 2, 1}, {0, 2, -4, 0, 1, -1}, {1, 2, -3, 0, 2, -3}, {7, 1, 4, 1, 3, 4},
  };
  TKvStringList l = AbcDe();
  for (const auto& c : cas) {
    int32_t ligne = c.Ligne, colonne = c.Colonne;
    EXPECT_EQ(l.DeplacerPosition(ligne, colonne, c.Delta), c.Resultat) << c.Ligne << "," << c.Colonne;
    EXPECT_EQ(ligne, c.LigneAttendue);
    EXPECT_EQ(colonne, c.ColonneAttendue);
  }
}

TEST(KvStringList, ColumnsCountUtf16Units) {
  TKvStringList l;
  l.Add("é😀x");
  EXPECT_EQ(l.DistanceEntrePositions(0, 1, 0, 5), 4);
  EXPECT_EQ(l.SupprimerSection(0, 2, 0, 4), 2);
  EXPECT_EQ(l[0], "éx");
}

TEST(KvStringList, StringForms) {
  TKvStringList l;
  l.LoadFromString("");
  EXPECT_EQ(l.Lignes(), (std::vector<std::string>{""}));
  l.LoadFromString("a\r\n");
  EXPECT_EQ(l.Lignes(), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(l.SaveToString(), "a\r\n");
}

TEST(KvStringList, SavesUtf8WithMarkAndCrLf) {
  tests::DossierTemporaire d;
  const std::string f = (d / "l.txt").string();
  TKvStringList l;
  l.Add("x");
  l.Add("y");
  EXPECT_TRUE(l.SauverEnFichierUTF8(f));
  l.SetStrings(1, "z");
  EXPECT_TRUE(l.SauverEnFichierUTF8(f));  // replaces the existing file
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "\xEF\xBB\xBFx\r\nz\r\n");
  l.SetStrings(1, "y");
  l.SaveToFile(f);
  std::ifstream in2(f, std::ios::binary);
  std::stringstream s2;
  s2 << in2.rdbuf();
  EXPECT_EQ(s2.str(), std::string("\xEF\xBB\xBF\x78\x0D\x0A\x79\x0D\x0A"));
}

TEST(KvStringList, AFileThatCannotBeReplacedAnswersFalse) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  tests::DossierTemporaire d;
  std::filesystem::create_directories(d / "ro");
  const std::string f = (d / "ro" / "l.txt").string();
  std::ofstream(f) << "old";
  ::chmod((d / "ro").c_str(), 0555);
  TKvStringList l;
  l.Add("x");
  l.NombreEssais = 3;
  l.PauseEssaiMs = 1;
  EXPECT_FALSE(l.SauverEnFichierUTF8(f));
  ::chmod((d / "ro").c_str(), 0755);
}

}  // namespace
}  // namespace korvo
