#include "Librairies/LibrairiesKorvo/Flux.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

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

// Borrowed bytes are read in place; whatever would change them (a write, a size, the writable memory) works on a
// copy of its own, and the owner's bytes stay as they were.
TEST(Flux, MemoireEmprunteeLueEnPlaceCopieeAvantChangement) {
  const std::vector<uint8_t> origine{1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> octets = origine;
  {
    TMemoryStream flux(octets.data(), 6);
    EXPECT_TRUE(flux.EstEmprunte());
    EXPECT_EQ(std::as_const(flux).Memory(), octets.data());
    EXPECT_EQ(flux.GetSize(), 6);
    uint8_t lu[4] = {};
    flux.ReadBuffer(lu, 2);
    EXPECT_EQ(flux.Avancer(2), octets.data() + 2);
    EXPECT_EQ(flux.Restant(), 2);
    EXPECT_THROW(flux.ReadBuffer(lu, 3), EReadError);
    TMemoryStream copie;
    EXPECT_EQ(copie.CopyFrom(flux, 0), 6);
    EXPECT_EQ(copie.Bytes(), origine);
    EXPECT_TRUE(flux.EstEmprunte());
  }
  struct Cas {
    const char* nom;
    void (*changer)(TMemoryStream&);
    std::vector<uint8_t> attendu;
  };
  const Cas cas[] = {
      {"écriture", [](TMemoryStream& f) { f.SetPosition(1), f.WriteBuffer("\x09", 1); }, {1, 9, 3, 4, 5, 6}},
      {"écriture au-delà",
       [](TMemoryStream& f) { f.SetPosition(7), f.WriteBuffer("\x09", 1); },
       {1, 2, 3, 4, 5, 6, 0, 9}},
      {"taille réduite", [](TMemoryStream& f) { f.SetSize(2); }, {1, 2}},
      {"taille vide", [](TMemoryStream& f) { f.SetSize(0); }, {}},
      {"taille agrandie", [](TMemoryStream& f) { f.SetSize(8); }, {1, 2, 3, 4, 5, 6, 0, 0}},
      {"sans zéros", [](TMemoryStream& f) { f.RedimensionnerSansZeros(3)[2] = 9; }, {1, 2, 9}},
      {"mémoire modifiable", [](TMemoryStream& f) { f.Memory()[0] = 9; }, {9, 2, 3, 4, 5, 6}},
      {"rechargé",
       [](TMemoryStream& f) {
         TBytesStream autre({7});
         f.LoadFromStream(autre);
       },
       {7}},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux(octets.data(), 6);
    c.changer(flux);
    EXPECT_FALSE(flux.EstEmprunte()) << c.nom;
    EXPECT_EQ(flux.Bytes(), c.attendu) << c.nom;
    EXPECT_EQ(octets, origine) << c.nom;
    flux.SetPosition(flux.GetSize());
    flux.WriteBuffer("\x08", 1);  // and it grows as its own memory
    EXPECT_EQ(flux.Bytes().back(), 8) << c.nom;
    EXPECT_EQ(octets, origine) << c.nom;
  }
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
