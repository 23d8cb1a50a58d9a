// The 16-bit grade form: special codes, division of a value, conversion to a real.
#include "planning/schema/ValeursNotes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace korvo::tests {
namespace {

TEST(ValeursNotes, CodesSpeciaux) {
  for (uint16_t code = 0xFFF9; code != 0; ++code) {
    EXPECT_FALSE(EstValeurDeNote(code)) << code;
    EXPECT_EQ(NoteVersReel(code), 0.0) << code;
  }
  for (uint16_t valeur : {0x0000, 0x0A32, 0x8A32, 0xFFF8}) EXPECT_TRUE(EstValeurDeNote(valeur)) << valeur;
}

TEST(ValeursNotes, Division) {
  struct Cas {
    uint16_t Valeur, Diviseur, Resultat;
  };
  const Cas cas[] = {
      {20 * 256, 2, 10 * 256},      // 20 / 2 = 10.00
      {15 * 256, 2, 7 * 256 + 50},  // 15 / 2 = 7.50 (1842)
      {10 * 256, 3, 3 * 256 + 33},  // 3.333... rounds to 3.33
      {2 * 256, 3, 67},             // 0.666... rounds to 0.67
      {1 * 256 + 99, 2, 1 * 256},   // 0.995 rounds to 1.00, carried into the whole part
      {12 * 256 + 34, 1, 12 * 256 + 34},
      {12 * 256 + 34, 0, 0xFFFE},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(DiviserValeurNote(k.Valeur, k.Diviseur), k.Resultat) << k.Valeur << "/" << k.Diviseur;
}

TEST(ValeursNotes, EnReel) {
  EXPECT_DOUBLE_EQ(NoteVersReel(12 * 256 + 50), 12.5);
  EXPECT_DOUBLE_EQ(NoteVersReel(0x8000 | (3 * 256 + 25)), -3.25);
  EXPECT_DOUBLE_EQ(ValeurVersReel(0x8000 | (3 * 256 + 25)), 131.25);  // no sign: 128 + 3
  EXPECT_DOUBLE_EQ(ValeurVersReel(256), 1.0);
}

}  // namespace
}  // namespace korvo::tests
