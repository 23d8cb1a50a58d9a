#include "platform/ZonesMemoire.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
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

// Growth in place. The suite runs in a process of its own (ctest runs each suite apart): no zone kept by another
// test is taken first. A zone grown in place into a kept zone mapped apart spans two mappings: a later growth copies it
// instead of remapping it (which cannot take two mappings as one), keeping its bytes.
TEST(ZonesMemoireCroissance, UneZoneFaiteDeDeuxMappagesGrandit) {
  const size_t moitie = 4 * SeuilGrandeZone, finale = 20 * SeuilGrandeZone;
  auto* zone = static_cast<uint8_t*>(AllouerZone(2 * moitie));
  for (size_t i = 0; i < moitie; ++i) zone[i] = static_cast<uint8_t>(i * 7 + 3);
  // Its second half becomes a mapping of its own, faulted in and given back (kept); the zone is its first half.
  void* suite = mmap(zone + moitie, moitie, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  ASSERT_EQ(suite, zone + moitie);
  std::memset(suite, 9, moitie);
  LibererZone(suite, moitie);
  zone = static_cast<uint8_t*>(ReallouerZone(zone, moitie, 2 * moitie));
  ASSERT_EQ(static_cast<void*>(zone + moitie), suite);  // grown in place
  zone = static_cast<uint8_t*>(ReallouerZone(zone, 2 * moitie, finale));
  for (size_t i = 0; i < moitie; ++i) ASSERT_EQ(zone[i], static_cast<uint8_t>(i * 7 + 3)) << i;
  for (size_t i = moitie; i < 2 * moitie; ++i) ASSERT_EQ(zone[i], 9) << i;
  std::memset(zone, 6, finale);
  LibererZone(zone, finale);
}

// A small zone cut from a large kept one leaves the rest kept: the zone then grows in place into it (a stream that
// doubles its buffer takes pages already faulted in), keeps its bytes, and is given back and taken again whole.
TEST(ZonesMemoireCroissance, UneZoneCoupeeGranditDansSonReste) {
  const size_t grande = 30 * SeuilGrandeZone;  // beyond the zones kept before, within the bound: it alone is kept
  auto* rendue = static_cast<uint8_t*>(AllouerZone(grande));
  std::memset(rendue, 1, grande);
  LibererZone(rendue, grande);
  size_t taille = 2 * SeuilGrandeZone;
  auto* zone = static_cast<uint8_t*>(AllouerZone(taille));
  ASSERT_EQ(zone, rendue);
  for (size_t i = 0; i < taille; ++i) zone[i] = static_cast<uint8_t>(i * 13 + 5);
  // Growths that leave a large rest, then one that leaves less than a large zone (taken along and unmapped).
  for (const size_t suivante : {3 * SeuilGrandeZone + 100, 8 * SeuilGrandeZone, grande - SeuilGrandeZone / 2}) {
    zone = static_cast<uint8_t*>(ReallouerZone(zone, taille, suivante));
    ASSERT_EQ(zone, rendue) << suivante;
    for (size_t i = 0; i < 2 * SeuilGrandeZone; ++i) ASSERT_EQ(zone[i], static_cast<uint8_t>(i * 13 + 5)) << i;
    std::memset(zone + taille, 4, suivante - taille);
    taille = suivante;
  }
  LibererZone(zone, taille);
  auto* reprise = static_cast<uint8_t*>(AllouerZone(taille));
  EXPECT_EQ(reprise, rendue);
  std::memset(reprise, 5, taille);
  LibererZone(reprise, taille);
}

}  // namespace
}  // namespace korvo
