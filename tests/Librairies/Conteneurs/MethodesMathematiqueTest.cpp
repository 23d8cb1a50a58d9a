// Saturating arithmetic, rounding, primality, the CRC check values, PGCD and floor division.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Librairies/Conteneurs/MethodesMathematique.h"

namespace korvo {
namespace {

using M = TMethodesMathematique;

TEST(MethodesMathematiqueTest, IncrementationSatureAuxMarquesInfinies) {
  struct Cas {
    int32_t resultat, increment, attendu;
    bool reponse;
  };
  const Cas cas[] = {
      {2147483640, 10, PlusInfini32, false},
      {2147483640, 7, PlusInfini32, false},  // landing exactly on MaxInt is +infinity
      {-2147483640, -10, -2147483646, true},
      {PlusInfini32, MoinsInfini32, PlusInfini32, false},
      {MoinsInfini32, 5, MoinsInfini32, true},
      {3, MoinsInfini32, MoinsInfini32, true},
      {-5, 3, -2, false},
  };
  for (const Cas& c : cas) {
    int32_t r = c.resultat;
    EXPECT_EQ(M::IncrementerSansDebordement(r, c.increment), c.reponse) << c.resultat << " + " << c.increment;
    EXPECT_EQ(r, c.attendu) << c.resultat << " + " << c.increment;
  }
  int16_t r16 = -32760;
  EXPECT_TRUE(M::IncrementerSansDebordement(r16, int16_t{-10}));
  EXPECT_EQ(r16, -32766);
}

TEST(MethodesMathematiqueTest, DebordeSurAjoutDonnePrioriteALIncrementInfini) {
  int16_t r = 32767;
  EXPECT_TRUE(M::DebordeSurAjout(r, -32767));
  EXPECT_EQ(r, -32767);
  r = 100;
  EXPECT_FALSE(M::DebordeSurAjout(r, 32700));
  EXPECT_EQ(r, 32767);
}

TEST(MethodesMathematiqueTest, ProduitSansDebordement) {
  EXPECT_EQ(M::ProduitSansDebordement(2, 1073741823), PlusInfini32);
  EXPECT_EQ(M::ProduitSansDebordement(-3, 1000000000), MoinsInfini32);
  EXPECT_EQ(M::ProduitSansDebordement(-3, -1000000000), PlusInfini32);
  EXPECT_EQ(M::ProduitSansDebordement(0, 123456), 0);
  EXPECT_EQ(M::ProduitSansDebordement(-6, 7), -42);
}

TEST(MethodesMathematiqueTest, ArrondisEtPourcentages) {
  EXPECT_EQ(M::ReelEnEntier(2.5, ArrondiAuPlusProche), 3);
  EXPECT_EQ(M::ReelEnEntier(-2.5, ArrondiAuPlusProche), -2);
  EXPECT_EQ(M::ReelEnEntier(2.1, ArrondiParExces), 3);
  EXPECT_EQ(M::ReelEnEntier(-2.1, ArrondiParDefaut), -3);
  EXPECT_EQ(M::ReelEnEntier(2.5, static_cast<TypeArrondiEntier>(7)), 2);  // ties to even
  EXPECT_EQ(M::PartieEntiere(2.9999999999999996), 3);
  EXPECT_EQ(M::PartieEntiere(2.5), 2);
  EXPECT_EQ(M::PartieEntiere(1e12), PlusInfini32);
  EXPECT_EQ(M::PartieEntiere(std::nan("")), PlusInfini32);
  EXPECT_EQ(M::PartieEntiere(-1e12), MoinsInfini32);
  EXPECT_TRUE(std::isinf(M::EntierEnReel(MoinsInfini32)));
  EXPECT_LT(M::EntierEnReel(MoinsInfini32), 0);
  EXPECT_EQ(M::PourcentageValeur(7, 50, 100), 3);
  EXPECT_EQ(M::PourcentageValeur(-7, 50, 100), -3);
  EXPECT_THROW(M::PourcentageValeur(7, 50, 0), EZeroDivide);
}

TEST(MethodesMathematiqueTest, NombresPremiers) {
  for (uint32_t n : {1u, 2u, 3u, 5u, 7u, 11u, 97u, 4294967291u}) EXPECT_TRUE(M::EstNombrePremier(n)) << n;
  for (uint32_t n : {0u, 4u, 9u, 15u, 25u, 49u, 91u}) EXPECT_FALSE(M::EstNombrePremier(n)) << n;
}

TEST(MethodesMathematiqueTest, ValeursDeControleDesCrc) {
  const char* chiffres = "123456789";
  EXPECT_EQ(M::Crc16(chiffres, 9), 0xBB3D);
  EXPECT_EQ(M::Crc32(chiffres, 9), 0x2DFD2D88u);
  EXPECT_EQ(M::Crc32("abc", 3), 0xCA6598D0u);
  EXPECT_EQ(M::Crc32(nullptr, 0), 0u);
  // A text is taken as its UTF-16 little-endian code units.
  const char utf16[] = {'a', 0, 'b', 0, 'c', 0};
  EXPECT_EQ(M::Crc32(std::string_view("abc")), M::Crc32(utf16, sizeof utf16));
}

TEST(MethodesMathematiqueTest, CompterPermuterDiviser) {
  const uint8_t octets[] = {0x0F, 0x01};
  EXPECT_EQ(M::CompterElements(octets, 2), 5);
  uint32_t a = 1, b = 2;
  M::Permuter(a, b);
  EXPECT_EQ(a, 2u);
  EXPECT_EQ(M::DivExact(-7, 2), -4);
  EXPECT_EQ(M::DivExact(7, 2), 3);
  EXPECT_EQ(M::DivExact(-8, 2), -4);
  int32_t d, m;
  M::DivModExact(-7, 2, d, m);
  EXPECT_EQ(d, -4);
  EXPECT_EQ(m, 1);
  EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
}

TEST(MethodesMathematiqueTest, PgcdEtFractions) {
  EXPECT_EQ(PGCD(12, 18), 6u);
  EXPECT_EQ(PGCD(0, 7), 7u);
  EXPECT_EQ(PGCD(7, 1), 1u);
  EXPECT_EQ(PGCD(48, 180), 12u);
  EXPECT_EQ(PGCD(17, 5), 1u);
  int32_t n = 6, dn = -4;
  ReduireFraction(n, dn);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(dn, -2);
  n = 0, dn = 0;
  EXPECT_THROW(ReduireFraction(n, dn), EDivByZero);
}

TEST(MethodesMathematiqueTest, ConversionsVerifieesEtTolerance) {
  EXPECT_EQ(ConvertirEnSingle(0.5L), 0.5f);
  EXPECT_THROW(ConvertirEnSingle(0.1L), EPrecision);
  EXPECT_THROW(ConvertirEnSingle(1e300L), EOverflow);
  EXPECT_EQ(ConvertirEnDouble(0.25L), 0.25);
  EXPECT_TRUE(EcartDansTolerance(5, 4294967290u, 20));
  EXPECT_FALSE(EcartDansTolerance(100, 50, 20));
  EXPECT_TRUE(EcartDansTolerance(100, 50, 0));
}

}  // namespace
}  // namespace korvo
