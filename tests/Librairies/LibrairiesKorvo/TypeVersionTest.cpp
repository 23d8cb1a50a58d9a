#include "Librairies/LibrairiesKorvo/TypeVersion.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(TypeVersionTest, ComparaisonNumeroParNumero) {
  const TypeVersion v102 = TypeVersion::Create({10, 2}, "A"), v1020 = TypeVersion::Create({10, 2, 0}, "A");
  EXPECT_TRUE(v102 < v1020);
  EXPECT_EQ(TypeVersion::Comparer(v102, v1020), -1);
  EXPECT_EQ(TypeVersion::Comparer(v1020, v102), 1);
  EXPECT_TRUE(TypeVersion::Create({10, 2}, "Serveur") == TypeVersion::Create({10, 2}, "Client"));
  EXPECT_TRUE(TypeVersion::Create({9, 255}, "") < TypeVersion::Create({10}, ""));
  EXPECT_TRUE(TypeVersion::Create({200}, "") > TypeVersion::Create({100, 9}, ""));  // unsigned numbers
  EXPECT_TRUE(TypeVersion::Create({1, 2}, "") != TypeVersion::Create({1, 3}, ""));
  EXPECT_TRUE(TypeVersion::Create({1, 3}, "") >= TypeVersion::Create({1, 3}, "x"));
  EXPECT_EQ(TypeVersion::ComparerNumeros({}, {}), 0);
}

TEST(TypeVersionTest, CreationPartielleEtTexte) {
  const TypeVersion v = TypeVersion::Create({12, 3, 4}, "App");
  const TypeVersion majeure = TypeVersion::Create(v, 1);
  EXPECT_EQ(majeure.EnChaine(".", 0), "12");
  EXPECT_EQ(majeure.NomApplication, "App");
  EXPECT_EQ(TypeVersion::Create(v, 5).EnChaine(), "12.3.4.0.0");
  EXPECT_EQ(TypeVersion::Create({12, 0, 3}, "").EnChaine(".", 0), "12.0.3");
  EXPECT_EQ(v.EnChaine("-", 1), "3-4");
  EXPECT_EQ(v.EnChaine(".", 3), "");
  EXPECT_EQ(v.VersionMajeure(), 12);
  EXPECT_EQ(TypeVersion().VersionMajeure(), 0);
}

}  // namespace
}  // namespace korvo
