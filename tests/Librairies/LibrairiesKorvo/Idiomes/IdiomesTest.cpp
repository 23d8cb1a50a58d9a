// The idiom kit: the scope-exit guard, the one-shot call sites and the creation functions that show the owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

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

class TSuivi : public TObjetInterfacable {
 public:
  TSuivi(bool libererAZero, int* detruits) : TObjetInterfacable(libererAZero), FDetruits(detruits) {}
  ~TSuivi() override { ++*FDetruits; }

 private:
  int* FDetruits;
};

TEST(Creation, LeTypeDitQuiPossede) {
  int detruits = 0;
  {
    auto proprio = CreerProprio<TSuivi>(false, &detruits);
    static_assert(std::is_same_v<decltype(proprio), TProprio<TSuivi>>);
    TRef<TSuivi> emprunt(proprio.get());  // a counted borrower does not free an owned object
    emprunt = nullptr;
    EXPECT_EQ(detruits, 0);
  }
  EXPECT_EQ(detruits, 1);  // the owner gave it up
  {
    auto partage = CreerRef<TSuivi>(true, &detruits);
    static_assert(std::is_same_v<decltype(partage), TRef<TSuivi>>);
    TRef<TSuivi> autre = partage;
    partage = nullptr;
    EXPECT_EQ(detruits, 1);  // one reference left
  }
  EXPECT_EQ(detruits, 2);  // gone with its last reference
}

}  // namespace
}  // namespace korvo
