#include "Librairies/LibrairiesKorvo/DateHeure.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

TEST(DateHeure, EpoqueEtAllerRetour) {
  EXPECT_EQ(EncoderDate(1899, 12, 30).Valeur(), 0.0);
  EXPECT_EQ(EncoderDate(1900, 1, 1).Valeur(), 2.0);
  EXPECT_EQ(EncoderDate(2024, 3, 5).Valeur(), 45356.0);
  EXPECT_EQ(EncoderDate(1899, 12, 29).Valeur(), -1.0);
  for (int32_t jour = -693593; jour <= 2958465; jour += 997) {
    int32_t a, m, j;
    DecoderDate(TDateTime(jour), a, m, j);
    EXPECT_EQ(EncoderDate(a, m, j).Valeur(), jour);
  }
}

TEST(DateHeure, DatesImpossibles) {
  TDateTime d;
  EXPECT_FALSE(EssayerEncoderDate(2023, 2, 29, d));
  EXPECT_TRUE(EssayerEncoderDate(2024, 2, 29, d));
  EXPECT_FALSE(EssayerEncoderDate(2024, 13, 1, d));
  EXPECT_FALSE(EssayerEncoderDate(0, 1, 1, d));
  EXPECT_THROW(EncoderDate(2024, 4, 31), EConvertError);
  EXPECT_THROW(EncoderHeure(23, 60, 0, 0), EConvertError);
  EXPECT_EQ(JoursDansMois(1900, 2), 28);
  EXPECT_EQ(JoursDansMois(2000, 2), 29);
}

TEST(DateHeure, HeuresEtJoursNegatifs) {
  const TDateTime d = EncoderDateHeure(2024, 3, 5, 8, 15, 30, 250);
  int32_t h, n, s, ms;
  DecoderHeure(d, h, n, s, ms);
  EXPECT_EQ((std::array{h, n, s, ms}), (std::array{8, 15, 30, 250}));
  // Before the epoch the time is a positive fraction after the minus sign.
  const TDateTime avant = EncoderDateHeure(1899, 12, 29, 6, 0, 0, 0);
  EXPECT_EQ(avant.Valeur(), -1.25);
  int32_t a, m, j;
  DecoderDate(avant, a, m, j);
  EXPECT_EQ(j, 29);
  DecoderHeure(avant, h, n, s, ms);
  EXPECT_EQ(h, 6);
  EXPECT_EQ(EncoderHeure(24, 0, 0, 0).Valeur(), 1.0);
}

TEST(DateHeure, JoursDeLaSemaineEtSemainesIso) {
  const TDateTime lundi = EncoderDate(2024, 3, 4);
  EXPECT_EQ(JourDeLaSemaine(lundi), 2);
  EXPECT_EQ(JourIso(lundi), 1);
  EXPECT_EQ(JourIso(lundi + 6), 7);
  EXPECT_EQ(JourDeLaSemaine(lundi + 6), 1);
  EXPECT_EQ(JourDeLaSemaine(TDateTime(0)), 7);  // 1899-12-30, a Saturday
  int32_t annee = 0;
  EXPECT_EQ(SemaineIso(EncoderDate(2021, 1, 3), &annee), 53);
  EXPECT_EQ(annee, 2020);
  EXPECT_EQ(SemaineIso(EncoderDate(2024, 12, 30), &annee), 1);
  EXPECT_EQ(annee, 2025);
  EXPECT_EQ(SemaineIso(EncoderDate(2024, 3, 5)), 10);
}

}  // namespace
}  // namespace korvo
