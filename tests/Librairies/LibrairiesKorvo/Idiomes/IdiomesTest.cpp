// The idiom kit: the scope-exit guard and the one-shot call sites.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {
namespace {

TEST(GardeSortie, SortieNormaleExceptionEtAnnulation) {
  int sorties = 0;
  {
    const TGardeSortie garde([&] { ++sorties; });
    EXPECT_EQ(sorties, 0);
  }
  EXPECT_EQ(sorties, 1);
  EXPECT_THROW(
      {
        const TGardeSortie garde([&] { ++sorties; });
        throw std::runtime_error("échec");
      },
      std::runtime_error);
  EXPECT_EQ(sorties, 2);
  {
    TGardeSortie garde([&] { ++sorties; });
    garde.Annuler();
  }
  EXPECT_EQ(sorties, 2);
}

int gPremier = 0, gSecond = 0, gReentrees = 0, gLevees = 0;

void Premier() {
  UneSeuleFois([] {
    ++gPremier;
    Premier();  // reached again through what it calls: returns at once
  });
}
void Second() {
  UneSeuleFois([] { ++gSecond; });
}
void Leve() {
  UneSeuleFois([] {
    ++gLevees;
    throw std::runtime_error("échec");
  });
}

TEST(UneSeuleFois, ChaqueSiteUneFois) {
  for (int i = 0; i < 3; ++i) Premier();
  EXPECT_EQ(gPremier, 1);
  EXPECT_EQ(gSecond, 0);  // another site has a flag of its own
  Second();
  Second();
  EXPECT_EQ(gSecond, 1);
  EXPECT_THROW(Leve(), std::runtime_error);
  Leve();  // done before it ran: not run again
  EXPECT_EQ(gLevees, 1);
  for (int i = 0; i < 2; ++i) UneSeuleFois([] { ++gReentrees; });  // one site in a loop
  EXPECT_EQ(gReentrees, 1);
}

}  // namespace
}  // namespace korvo
