#include "platform/ZonesMemoire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace korvo {
namespace {

struct TCasZone {
  size_t Avant;
  size_t Apres;
};

class ZonesMemoire : public ::testing::TestWithParam<TCasZone> {};

// Every move across the threshold, both ways, keeps the bytes that fit; zones are 16-byte aligned.
TEST_P(ZonesMemoire, ReallouerGardeLeContenu) {
  const TCasZone cas = GetParam();
  auto* zone = static_cast<uint8_t*>(AllouerZone(cas.Avant));
  ASSERT_EQ(reinterpret_cast<uintptr_t>(zone) % 16, 0u);
  for (size_t i = 0; i < cas.Avant; ++i) zone[i] = static_cast<uint8_t>(i * 31 + 7);
  zone = static_cast<uint8_t*>(ReallouerZone(zone, cas.Avant, cas.Apres));
  ASSERT_EQ(reinterpret_cast<uintptr_t>(zone) % 16, 0u);
  const size_t gardes = cas.Avant < cas.Apres ? cas.Avant : cas.Apres;
  for (size_t i = 0; i < gardes; ++i) ASSERT_EQ(zone[i], static_cast<uint8_t>(i * 31 + 7)) << i;
  std::memset(zone, 0xAB, cas.Apres);  // the whole new size is writable
  LibererZone(zone, cas.Apres);
}

INSTANTIATE_TEST_SUITE_P(Tailles, ZonesMemoire,
                         ::testing::Values(TCasZone{100, 4000}, TCasZone{4000, SeuilGrandeZone + 5},
                                           TCasZone{SeuilGrandeZone + 5, 3 * SeuilGrandeZone},
                                           TCasZone{3 * SeuilGrandeZone, SeuilGrandeZone},
                                           TCasZone{3 * SeuilGrandeZone, 100}));

TEST(ZonesMemoireLimites, NulEtTailleImpossible) {
  LibererZone(nullptr, 10);
  LibererZone(nullptr, 10 * SeuilGrandeZone);
  void* zone = ReallouerZone(nullptr, 0, 64);
  ASSERT_NE(zone, nullptr);
  LibererZone(zone, 64);
  EXPECT_THROW(AllouerZone(SIZE_MAX / 2), std::bad_alloc);
}

// A large zone given back serves the next large zone it can hold (its pages already faulted in), cut to its size;
// one too small does not.
TEST(ZonesMemoireGardees, UneGrandeZoneRendueSertLaSuivante) {
  struct TCas {
    size_t Rendue, Demandee;
    bool Reprise;
  };
  // Sizes above those the other tests give back, growing: the zone just given back is the only one that fits.
  for (const TCas& c : {TCas{9 * SeuilGrandeZone + 5, 9 * SeuilGrandeZone, true},
                        TCas{12 * SeuilGrandeZone + 17, 11 * SeuilGrandeZone + 1, true},
                        TCas{6 * SeuilGrandeZone, 14 * SeuilGrandeZone, false}}) {
    auto* rendue = static_cast<uint8_t*>(AllouerZone(c.Rendue));
    std::memset(rendue, 1, c.Rendue);
    LibererZone(rendue, c.Rendue);
    auto* zone = static_cast<uint8_t*>(AllouerZone(c.Demandee));
    EXPECT_EQ(zone == rendue, c.Reprise) << c.Rendue << " -> " << c.Demandee;
    // The whole size is writable, and the zone grows and is given back with the size it was allocated with.
    std::memset(zone, 2, c.Demandee);
    zone = static_cast<uint8_t*>(ReallouerZone(zone, c.Demandee, c.Demandee + SeuilGrandeZone));
    EXPECT_EQ(zone[c.Demandee - 1], 2);
    std::memset(zone, 3, c.Demandee + SeuilGrandeZone);
    LibererZone(zone, c.Demandee + SeuilGrandeZone);
  }
}

}  // namespace
}  // namespace korvo
