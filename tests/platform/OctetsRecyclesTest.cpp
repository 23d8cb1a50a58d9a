#include "platform/OctetsRecycles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace korvo {
namespace {

constexpr size_t kMio = size_t{1} << 20;

class OctetsRecycles : public ::testing::Test {
 protected:
  void SetUp() override { ViderOctetsRecycles(); }
  void TearDown() override { ViderOctetsRecycles(); }
};

struct TCasPrise {
  size_t Gardee;   // capacity of the vector given back
  size_t Minimum;  // what is asked
  size_t Maximum;
  bool Reprise;  // the kept storage is handed out
};

class PriseOctetsRecycles : public ::testing::TestWithParam<TCasPrise> {
 protected:
  void SetUp() override { ViderOctetsRecycles(); }
  void TearDown() override { ViderOctetsRecycles(); }
};

// A kept vector is handed out only within the bounds asked; otherwise a fresh one that holds them.
TEST_P(PriseOctetsRecycles, DansLesBornes) {
  const TCasPrise cas = GetParam();
  std::vector<uint8_t> rendu;
  rendu.reserve(cas.Gardee);
  rendu.assign(100, 0x5A);
  const uint8_t* adresse = rendu.data();
  RendreOctets(rendu);
  EXPECT_EQ(rendu.capacity(), 0u);
  std::vector<uint8_t> pris = PrendreOctets(cas.Minimum, cas.Maximum);
  EXPECT_TRUE(pris.empty());
  EXPECT_GE(pris.capacity(), cas.Minimum);
  EXPECT_LE(pris.capacity(), cas.Maximum < cas.Minimum ? cas.Minimum : cas.Maximum);
  const bool petite = cas.Gardee < kSeuilOctetsRecycles;
  // A small one was freed: its address may come back from malloc.
  if (!petite) EXPECT_EQ(pris.data() == adresse, cas.Reprise);
  EXPECT_EQ(NombreOctetsRecycles(), cas.Reprise || petite ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cas, PriseOctetsRecycles,
                         ::testing::Values(TCasPrise{5 * kMio, 5 * kMio, 5 * kMio, true},       // exactly
                                           TCasPrise{5 * kMio, 4 * kMio, 6 * kMio, true},       // within
                                           TCasPrise{5 * kMio, 5 * kMio + 1, 6 * kMio, false},  // too small
                                           TCasPrise{5 * kMio, 2 * kMio, 4 * kMio, false},      // too large
                                           TCasPrise{5 * kMio, 3 * kMio, 2 * kMio, false},      // maximum below minimum
                                           TCasPrise{kMio - 1, kMio / 2, 2 * kMio, false},      // small: freed
                                           TCasPrise{5 * kMio, 100, 10 * kMio, false},  // small asked: never a kept one
                                           TCasPrise{5 * kMio, 3 * kMio + 5, 3 * kMio + 5, false}));

// The smallest kept vector that fits is handed out, the bytes of a kept vector are writable again, and what is kept
// stays within its bounds, the oldest freed first.
TEST_F(OctetsRecycles, PlusPetiteQuiConvientEtBornes) {
  std::vector<const uint8_t*> adresses;
  for (size_t mio : {6, 2, 4}) {
    std::vector<uint8_t> v;
    v.reserve(mio * kMio);
    adresses.push_back(v.data());
    RendreOctets(v);
  }
  EXPECT_EQ(NombreOctetsRecycles(), 3u);
  EXPECT_EQ(TailleOctetsRecycles(), 12 * kMio);
  std::vector<uint8_t> pris = PrendreOctets(3 * kMio, 8 * kMio);
  EXPECT_EQ(pris.data(), adresses[2]);
  pris.assign(4 * kMio, 0xC3);
  EXPECT_EQ(pris[4 * kMio - 1], 0xC3);
  EXPECT_EQ(TailleOctetsRecycles(), 8 * kMio);

  for (size_t i = 0; i < kNombreMaxOctetsRecycles + 3; ++i) {
    std::vector<uint8_t> v;
    v.reserve(kMio + i);
    RendreOctets(v);
  }
  EXPECT_EQ(NombreOctetsRecycles(), kNombreMaxOctetsRecycles);
  // The oldest (6 and 2 MiB) are gone: none of at least 2 MiB is left to hand out.
  EXPECT_GE(PrendreOctets(2 * kMio, 8 * kMio).capacity(), 2 * kMio);
  EXPECT_EQ(NombreOctetsRecycles(), kNombreMaxOctetsRecycles);
  EXPECT_LT(TailleOctetsRecycles(), kNombreMaxOctetsRecycles * (kMio + kNombreMaxOctetsRecycles + 3));

  std::vector<uint8_t> trop;
  trop.reserve(kPlafondOctetsRecycles + 1);
  RendreOctets(trop);
  EXPECT_EQ(NombreOctetsRecycles(), kNombreMaxOctetsRecycles);
  EXPECT_LE(TailleOctetsRecycles(), kPlafondOctetsRecycles);
}

}  // namespace
}  // namespace korvo
