#include "serialisation/ChainesCourtes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/InfoChamp.h"

namespace korvo {
namespace {

TEST(ChainesCourtes, LayoutOfAbcInCapacity30) {
  const TypeChaineCourte30 c("abc");
  uint8_t attendu[62] = {3, 0, 'a', 0, 'b', 0, 'c', 0};
  EXPECT_EQ(std::memcmp(&c, attendu, sizeof attendu), 0);
  EXPECT_EQ(sizeof(TypeChaineCourte255), 512u);
  EXPECT_EQ(sizeof(TypeChaineCourte255Ansi), 256u);
  EXPECT_EQ(sizeof(TypeNetVersion), 272u);
  EXPECT_EQ(InfoType<TypeChaineCourte255>()->Nom, "TypeChaineCourte255");
}

TEST(ChainesCourtes, StoringCutsToCapacityAndZeroesTheTail) {
  TypeChaineCourte255 longue(std::string(300, 'x'));
  EXPECT_EQ(longue.FLongueur, 255);
  EXPECT_EQ(longue.Texte(), std::string(255, 'x'));
  longue = "abc";
  EXPECT_EQ(longue.FLongueur, 3);
  for (int i = 3; i < 255; ++i) ASSERT_EQ(longue.FCaracteres[i], 0) << i;

  TypeChaineCourte60 a("Histoire"), b("Histoire-Géographie");
  b = "Histoire";
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == "Histoire");
  EXPECT_FALSE(a == "histoire");
  EXPECT_EQ(a + "!", "Histoire!");
  EXPECT_EQ("<" + a, "<Histoire");
  // A character outside the basic plane is never cut in half.
  TypeChaineCourte5 emoji("abcd\xF0\x9F\x98\x80");
  EXPECT_EQ(emoji.FLongueur, 4);
}

TEST(ChainesCourtes, CorruptLengthRaisesOnReadOnly) {
  TypeChaineCourte8 c("abc");
  c.FLongueur = 9;
  try {
    (void)c.Texte();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Une chaîne courte de taille 9 ne peut être traitée en tant que TypeChaineCourte8");
  }
  TypeChaineCourte31Ansi a("abc");
  a.FLongueur = 40;
  try {
    (void)a.Texte();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Une chaîne courte ANSI de taille 40 ne peut être traitée en tant que TypeChaineCourte31Ansi");
  }
}

TEST(ChainesCourtes, ComparerIgnoresCase) {
  TypeChaineCourte40 a("Dupont"), b("DUPONT"), c("Durand");
  EXPECT_EQ(TComparerChaineCourte::ComparerChaineCourte(&a, &b), 0);
  EXPECT_LT(TComparerChaineCourte::ComparerChaineCourte(&a, &c), 0);
  TypeChaineCourte40Ansi x("élève"), y("ÉLÈVE");
  EXPECT_EQ(TComparerChaineCourteAnsi::ComparerChaineCourteAnsi(&x, &y), 0);
}

TEST(ChainesCourtes, AnsiFormAndCodePage) {
  TypeChaineCourte50Ansi a("Noël €");
  EXPECT_EQ(a.FLongueur, 6);
  EXPECT_EQ(a.FCaracteres[5], 0x80);  // the euro sign in Windows-1252
  EXPECT_EQ(a.Texte(), "Noël €");
  TypeChaineCourte50Ansi hors("Ωmega");
  EXPECT_EQ(hors.Texte(), "?mega");
  EXPECT_EQ(static_cast<TypeChaineCourte50>(a).Texte(), "Noël €");
  TypeNetVersion v;
  v.NomApplication = "Zekora";
  v.NoVersion = 2026;
  auto infos = TInfosChamps::De<TypeNetVersion>();
  EXPECT_EQ(infos->GetInfoChamp("NoVersion")->FOffset, 256);
  EXPECT_EQ(infos->GetInfoChamp("NomApplication")->StrContenuChamp(&v), "Zekora");
}

TEST(ChainesCourtes, NetVersionFromAndToVersion) {
  const TypeNetVersion v(TypeVersion::Create({12, 3}, "Zekora"));
  EXPECT_EQ(v.NomApplication.Texte(), "Zekora");
  EXPECT_EQ(v.NoVersion, 12u);
  EXPECT_EQ(v.NoSousVersion, 3u);
  EXPECT_EQ(v.NoRelease, 0u);
  const TypeVersion retour = static_cast<TypeVersion>(v);
  EXPECT_EQ(retour.Numeros, (std::vector<uint8_t>{12, 3, 0, 0}));
  EXPECT_EQ(retour.NomApplication, "Zekora");
}

TEST(ChainesCourtes, TextFormStoresWithCapacity) {
  TypeChaineCourte5 c;
  TClassStringReprDecl repr = InfoType<TypeChaineCourte5>()->AttrStringRepr;
  ASSERT_NE(repr, nullptr);
  EXPECT_TRUE(repr->FromStrinRepr(&c, "abcdefgh"));
  EXPECT_EQ(repr->ToStringRepr(&c), "abcde");
}

}  // namespace
}  // namespace korvo
