// Arrays of week sets and the serialisable arrays of numbers, with their byte form and hostile counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DoublesPlacement.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "planning/placement/TableauDomaine.h"
#include "planning/placement/TableauIndices.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using Octets = std::vector<uint8_t>;

TEST(TableauxTest, TableauDomaineEntreeParEntree) {
  TTableauDomaine t(4);
  EXPECT_EQ(t.GetCount(), 4);
  EXPECT_EQ(t.DomaineSansIndice(), DomaineAnneeComplete);
  t.Ajouter(3, 0);
  t.Ajouter(De(5, 6), {1u, 2u});
  t.Ajouter(DomaineVide, 3u);
  t.Ajouter(Semaines({52}));
  EXPECT_EQ(t.GetDomaine(0), Semaines({3, 52}));
  EXPECT_EQ(t.GetDomaine(3), Semaines({52}));
  EXPECT_TRUE(t.IndicesDeLaSemaine(5).IsEqual({1, 2}));
  EXPECT_TRUE(t.IndicesAuDomaine(Semaines({3, 6})).IsEqual({0, 1, 2}));
  EXPECT_TRUE(t.IndicesAuDomaine(DomaineVide).EstVide());
  EXPECT_EQ(t.DomaineAuxIndices({0u, 1u}), Semaines({3, 5, 6, 52}));
  EXPECT_EQ(t.IntersectionElements(), Semaines({52}));
  EXPECT_EQ(t.DomaineSansIndice(), DomaineAnneeComplete - Semaines({3, 5, 6, 52}));
  EXPECT_TRUE(t.Present(1, 6));
  EXPECT_FALSE(t.Present(3, De(1, 51)));

  t.Enlever(Semaines({52}));
  t.Enlever(6, 1u);
  EXPECT_EQ(t.GetDomaine(1), Semaines({5}));
  TTableauDomaine u(2);
  u.Initialiser(Semaines({5, 9}));
  t.CalculerIntersection(u);  // entries 0 and 1 only
  EXPECT_EQ(t.GetDomaine(0), DomaineVide);
  EXPECT_EQ(t.GetDomaine(1), Semaines({5}));
  EXPECT_EQ(t.GetDomaine(2), De(5, 6));
  t.Inverser();
  EXPECT_EQ(t.GetDomaine(0), DomaineAnneeComplete);
  u.Copier(t, De(1, 6));
  EXPECT_EQ(u.GetDomaine(1), Semaines({1, 2, 3, 4, 6}));
  t.Vider();
  EXPECT_EQ(t.GetDomaine(0), DomaineVide);

  // An entry number outside the array is refused instead of writing beyond it.
  EXPECT_THROW(t.Ajouter(3, 4), ERangeError);
  EXPECT_THROW(t.SetDomaine(-1, De(1, 2)), ERangeError);
  EXPECT_THROW(t.Ajouter(De(1, 2), 7u), ERangeError);
}

TEST(TableauxTest, TableauIndicesRecherchesEtCroissance) {
  TTableauIndices t;
  int32_t p = 0;
  EXPECT_FALSE(t.Chercher(5, p));
  EXPECT_EQ(p, 1);
  t.AjouterTries({9, 3, 7});
  EXPECT_EQ(t.VersTableau(), (TCardinalDynArray{3, 7, 9}));
  struct Cas {
    uint32_t valeur;
    int32_t position;
  };
  for (const Cas& c : {Cas{7, 2}, Cas{8, 3}, Cas{10, 4}, Cas{1, 1}})
    EXPECT_EQ(t.RechercherPosition(c.valeur), c.position);
  EXPECT_FALSE(t.AjouterTrie(7));
  EXPECT_EQ(t.Nombre(), 3);
  EXPECT_TRUE(t.Chercher(9, p));
  EXPECT_EQ(p, 3);
  EXPECT_EQ(t.Capacite(), 16);
  EXPECT_THROW(t.GetElement0(3), ERangeError);

  TTableauIndices d(2);
  for (uint32_t v : {5u, 1u, 5u, 2u, 1u}) d.Ajouter(v);
  EXPECT_EQ(d.Capacite(), 6);
  EXPECT_TRUE(d.IndiceDe(2, p));
  EXPECT_EQ(p, 4);
  EXPECT_FALSE(d.IndiceDe(8, p));
  d.Dedoublonner();
  EXPECT_EQ(d.VersTableau(), (TCardinalDynArray{5, 1, 2}));
  d.Concatener(t);
  EXPECT_EQ(d.VersTableau(), (TCardinalDynArray{5, 1, 2, 3, 7, 9}));
  EXPECT_EQ(d.Capacite(), 6);
  d.Concatener(d);
  EXPECT_EQ(d.Nombre(), 12);
  EXPECT_EQ(d.Capacite(), 12);
  TTableauIndices copie(0);  // a step of 0 is the default step
  EXPECT_EQ(copie.Pas(), 16);
  copie.CopierDepuis(d);
  EXPECT_EQ(copie.Capacite(), 12);
  EXPECT_EQ(copie.VersTableau(), d.VersTableau());
  copie.Vider();
  EXPECT_EQ(copie.Capacite(), 0);
  std::vector<uint32_t> parcourus(t.begin(), t.end());
  EXPECT_EQ(parcourus, (std::vector<uint32_t>{3, 7, 9}));
}

Octets Ecrire(TTableauIndices& t) {
  TBytesStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  t.Serialiser(&f, nullptr);
  return flux.Bytes();
}

void Lire(TTableauIndices& t, const Octets& octets) {
  TBytesStream flux(octets);
  TBinaryFormatter f(nullptr, false, &flux);
  t.Deserialiser(&f, nullptr);
}

TEST(TableauxTest, TableauIndicesFormeEcriteEtRelecture) {
  TTableauIndices t;
  t.Ajouter(3);
  t.Ajouter(7);
  const Octets octets = Ecrire(t);
  EXPECT_EQ(octets, (Octets{0x02, 0, 0, 0, 0x03, 0, 0, 0, 0x07, 0, 0, 0}));
  TTableauIndices relu(4);
  relu.Ajouter(99);
  Lire(relu, octets);
  EXPECT_EQ(relu.VersTableau(), (TCardinalDynArray{3, 7}));
  EXPECT_EQ(relu.Capacite(), 4);

  TTableauIndices dixSept;
  for (uint32_t v = 0; v < 17; ++v) dixSept.Ajouter(v * 3);
  TTableauIndices lu;
  Lire(lu, Ecrire(dixSept));
  EXPECT_EQ(lu.Nombre(), 17);
  EXPECT_EQ(lu.Capacite(), 32);
  EXPECT_EQ(lu.VersTableau(), dixSept.VersTableau());
}

TEST(TableauxTest, TableauIndicesComptesHostiles) {
  const Octets cas[] = {
      {0xFF, 0xFF, 0xFF, 0xFF},                 // -1
      {0x00, 0x00, 0x00, 0x80},                 // -2^31
      {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4},     // 2^31 - 1 numbers announced, one present
      {0x03, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},  // three announced, two present
      {0x01, 0x00},                             // a cut count
  };
  for (const Octets& octets : cas) {
    TTableauIndices t;
    t.Ajouter(5);
    EXPECT_THROW(Lire(t, octets), EReadError) << octets.size();
    EXPECT_LE(t.Capacite(), 16);
  }
}

}  // namespace
}  // namespace korvo
