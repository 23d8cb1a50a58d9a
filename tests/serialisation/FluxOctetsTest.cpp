// TFluxOctets: a formatter writes through it the bytes it writes on a memory stream, after the bytes already in the
// vector; seeks, overwrites, gaps and sizes behave as on a memory stream.
#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FluxOctets.h"

namespace korvo {
namespace {

void EcrireFormate(TStream& flux, size_t grand) {
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.EcrireLongInt(-7);
  f.EcrireString("éà texte");
  std::vector<uint8_t> bloc(grand);
  for (size_t i = 0; i < grand; ++i) bloc[i] = static_cast<uint8_t>(i * 31);
  f.EcrireLongInt(static_cast<int32_t>(grand));
  if (grand) f.EcrireBuffer(bloc.data(), static_cast<int32_t>(grand));
  f.EcrireDouble(2.5);
  TGUID guid;
  TGUID::Essayer("{680CC315-AE8F-4EAE-AC99-1381BA523697}", guid);
  f.EcrireGuid(guid);
}

TEST(FluxOctets, MemesOctetsQuUnFluxMemoireApresLaTete) {
  for (size_t grand : {size_t{0}, size_t{100}, size_t{70'000}, size_t{3'000'000}}) {
    TMemoryStream memoire;
    EcrireFormate(memoire, grand);
    std::vector<uint8_t> octets{0xEE, 0xEE, 0xEE};
    TFluxOctets flux(octets);
    EcrireFormate(flux, grand);
    ASSERT_EQ(octets.size(), 3 + static_cast<size_t>(memoire.GetSize())) << grand;
    EXPECT_EQ(std::vector<uint8_t>(octets.begin(), octets.begin() + 3), (std::vector<uint8_t>{0xEE, 0xEE, 0xEE}));
    EXPECT_TRUE(std::vector<uint8_t>(octets.begin() + 3, octets.end()) == memoire.Bytes()) << grand;
    // A large write is given its room, not twice the vector.
    EXPECT_LE(octets.capacity(), octets.size() + 8192 + 256) << grand;
    // Read back from the start of the stream.
    flux.SetPosition(0);
    TBinaryFormatter lecteur(&TEncodage::UTF8(), false, &flux);
    int32_t n = 0;
    std::string texte;
    lecteur.LireLongInt(n);
    lecteur.LireString(texte);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(texte, "éà texte");
  }
}

TEST(FluxOctets, PositionTailleEtTrous) {
  std::vector<uint8_t> octets{9};
  TFluxOctets flux(octets);
  EXPECT_EQ(flux.GetSize(), 0);
  flux.WriteBuffer("abcd", 4);
  flux.SetPosition(1);
  flux.WriteBuffer("XYZW", 4);  // overwrites then appends
  EXPECT_EQ(octets, (std::vector<uint8_t>{9, 'a', 'X', 'Y', 'Z', 'W'}));
  flux.Seek(2, TOrigineFlux::Fin);
  flux.WriteBuffer("!", 1);  // past the end: the gap is zeros
  EXPECT_EQ(octets, (std::vector<uint8_t>{9, 'a', 'X', 'Y', 'Z', 'W', 0, 0, '!'}));
  EXPECT_EQ(flux.Seek(-100, TOrigineFlux::Courant), 0);
  char lus[3] = {};
  EXPECT_EQ(flux.Read(lus, 3), 3);
  EXPECT_EQ(std::string(lus, 3), "aXY");
  flux.SetSize(2);
  EXPECT_EQ(octets, (std::vector<uint8_t>{9, 'a', 'X'}));
  EXPECT_EQ(flux.GetPosition(), 2);
  EXPECT_EQ(flux.Read(lus, 3), 0);
  EXPECT_THROW(flux.SetSize(-1), EStreamError);
}

}  // namespace
}  // namespace korvo
