#include "Librairies/LibrairiesKorvo/Flux.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DossierTemporaire.h"
#include "platform/ZonesMemoire.h"

namespace korvo {
namespace {

TEST(Flux, MemoireLectureEcritureEtPosition) {
  TMemoryStream flux;
  const char texte[] = "abcdef";
  EXPECT_EQ(flux.Write(texte, 6), 6);
  EXPECT_EQ(flux.GetSize(), 6);
  EXPECT_EQ(flux.GetPosition(), 6);
  flux.SetPosition(2);
  char lu[8] = {};
  EXPECT_EQ(flux.Read(lu, 10), 4);  // short read answers what was there
  EXPECT_STREQ(lu, "cdef");
  EXPECT_EQ(flux.Restant(), 0);
  EXPECT_THROW(flux.ReadBuffer(lu, 1), EReadError);
  flux.Seek(-2, TOrigineFlux::Fin);
  EXPECT_EQ(flux.GetPosition(), 4);
  flux.SetSize(2);
  EXPECT_EQ(flux.GetPosition(), 2);
  // Writing past the end fills the gap with zeros.
  flux.SetPosition(4);
  flux.WriteBuffer("z", 1);
  EXPECT_EQ(flux.Bytes(), (std::vector<uint8_t>{'a', 'b', 0, 0, 'z'}));
}

// Growth from a small buffer to a mapped one and beyond keeps every byte; a shrunk then regrown stream shows
// zeros, not the former bytes; RedimensionnerSansZeros hands out the memory for the caller to fill.
TEST(Flux, MemoireCroissanceAuDelaDesGrandesZones) {
  TMemoryStream flux;
  std::vector<uint8_t> attendu;
  for (uint32_t i = 0; attendu.size() < 3 * SeuilGrandeZone; ++i) {
    const uint32_t mot = i * 2654435761u;
    flux.WriteBuffer(&mot, 4);
    attendu.insert(attendu.end(), reinterpret_cast<const uint8_t*>(&mot), reinterpret_cast<const uint8_t*>(&mot) + 4);
  }
  EXPECT_EQ(flux.Bytes(), attendu);
  flux.SetSize(10);
  flux.SetSize(SeuilGrandeZone * 4);
  EXPECT_EQ(flux.Memory()[10], 0);
  EXPECT_EQ(flux.Memory()[SeuilGrandeZone * 4 - 1], 0);
  EXPECT_EQ(std::memcmp(flux.Memory(), attendu.data(), 10), 0);

  uint8_t* octets = flux.RedimensionnerSansZeros(5);
  std::memcpy(octets, "hello", 5);
  EXPECT_EQ(flux.GetSize(), 5);
  flux.SetPosition(0);
  char lu[6] = {};
  flux.ReadBuffer(lu, 5);
  EXPECT_STREQ(lu, "hello");
}

TEST(Flux, CopieDepuisUnAutreFlux) {
  TBytesStream source({1, 2, 3, 4});
  source.SetPosition(3);
  TMemoryStream cible;
  EXPECT_EQ(cible.CopyFrom(source, 0), 4);  // 0: the whole source from its first byte
  EXPECT_EQ(cible.Bytes(), (std::vector<uint8_t>{1, 2, 3, 4}));
  source.SetPosition(1);
  EXPECT_THROW(cible.CopyFrom(source, 4), EReadError);
}

TEST(Flux, Fichier) {
  tests::DossierTemporaire dossier;
  const std::string chemin = dossier / "essai.bin";
  {
    TFileStream f(chemin, TModeFichier::Creation);
    f.WriteBuffer("bonjour", 7);
    EXPECT_EQ(f.GetSize(), 7);
  }
  TFileStream f(chemin, TModeFichier::Lecture);
  char lu[8] = {};
  f.Seek(3, TOrigineFlux::Debut);
  f.ReadBuffer(lu, 4);
  EXPECT_STREQ(lu, "jour");
  EXPECT_THROW(TFileStream(dossier / "absent", TModeFichier::Lecture), EFOpenError);
}

}  // namespace
}  // namespace korvo
