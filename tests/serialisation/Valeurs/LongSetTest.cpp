#include "serialisation/Valeurs/LongSet.h"

#include <gtest/gtest.h>

#include <array>

namespace korvo {
namespace {

using B = TMethodesBitSet;

TEST(LongSet, TaillesEtRemplissage) {
  EXPECT_EQ(B::NombreMots(1), 1u);
  EXPECT_EQ(B::NombreMots(32), 1u);
  EXPECT_EQ(B::NombreMots(33), 2u);
  std::array<uint32_t, 2> a{7, 7};
  B::Fill(3, 1, a.data(), 64);
  EXPECT_TRUE(B::IsEmpty(a.data(), 64));
  B::Fill(0, 31, a.data(), 64);
  EXPECT_EQ(a, (std::array<uint32_t, 2>{0xFFFFFFFFu, 0}));
  B::Fill(30, 1000, a.data(), 40);  // never past the words of the set
  EXPECT_EQ(a, (std::array<uint32_t, 2>{0xC0000000u, 0xFFFFFFFFu}));
  EXPECT_EQ(B::BitCount(a.data(), 40), 34u);
}

TEST(LongSet, PremierEtDernierBit) {
  std::array<uint32_t, 3> a{};
  EXPECT_EQ(B::FirstBit(a.data(), 2), 0u);
  EXPECT_EQ(B::LastBit(a.data(), 2), 0u);
  B::IncludeBit(0, a.data());
  EXPECT_EQ(B::FirstBit(a.data(), 2), 0u);
  B::ExcludeBit(0, a.data());
  B::IncludeBit(40, a.data());
  B::IncludeBit(70, a.data());
  EXPECT_EQ(B::FirstBit(a.data(), 2), 40u);
  EXPECT_EQ(B::LastBit(a.data(), 2), 70u);
  EXPECT_EQ(B::LastBit(a.data(), 1), 40u);
  EXPECT_TRUE(B::BitIsIncluded(70, a.data()));
  B::IncludeOrExcludeBit(false, 70, a.data());
  EXPECT_FALSE(B::BitIsIncluded(70, a.data()));
}

TEST(LongSet, Algebre) {
  const std::array<uint32_t, 2> a{0b1100, 1}, b{0b1010, 0};
  std::array<uint32_t, 2> r{};
  B::DoUnionWith(a.data(), 33, r.data(), b.data());
  EXPECT_EQ(r, (std::array<uint32_t, 2>{0b1110, 1}));
  B::SubstractWith(a.data(), 33, r.data(), b.data());
  EXPECT_EQ(r, (std::array<uint32_t, 2>{0b0100, 1}));
  B::DoIntersectionWith(a.data(), 33, r.data(), b.data());
  EXPECT_EQ(r, (std::array<uint32_t, 2>{0b1000, 0}));
  B::DoXORWith(a.data(), 33, r.data(), b.data());
  EXPECT_EQ(r, (std::array<uint32_t, 2>{0b0110, 1}));
  EXPECT_TRUE(B::IntersectWith(a.data(), 33, b.data()));
  EXPECT_FALSE(B::IsEqualTo(a.data(), 33, b.data()));
  EXPECT_TRUE(B::IsSubsetOf(r.data(), 33, r.data()));
  EXPECT_FALSE(B::IsSubsetOf(a.data(), 33, b.data()));
}

TEST(LongSet, TraceDebug) {
  EXPECT_EQ(B::TraceDebug(BitSet{0b100111}), "[0..2,5]");
  EXPECT_EQ(B::TraceDebug(BitSet{}), "[]");
  EXPECT_EQ(B::TraceDebug(B::CardinalEnBitSet(0xC0000000u)), "[30..31]");
  EXPECT_EQ(B::BitSetEnCardinal(BitSet{5}), 5u);
}

}  // namespace
}  // namespace korvo
