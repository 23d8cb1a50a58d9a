// The mapping instances of the placement engine: list values and their operations, the orders of pair keys and
// list values, checked positions, and the two element records with their sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/Conteneurs/MappingCardinalCardinal.h"
#include "Librairies/Conteneurs/MappingCardinalListeCardinal.h"
#include "Librairies/Conteneurs/MappingDeuxIntegersListeInteger.h"
#include "Librairies/Conteneurs/MappingIntegerInteger.h"
#include "Librairies/Conteneurs/Type_IntegerCardinal.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

template <class It>
auto ParcourirListe(It&& it) {
  std::vector<decltype(it->Current())> v;
  for (auto x : *it) v.push_back(x);
  return v;
}

TEST(MappingsListesTest, OperationsDeListeSurLesValeurs) {
  TMappingCardinalListeCardinal m;
  m.Init(false);
  EXPECT_TRUE(m.GetItems(4).empty());
  EXPECT_FALSE(m.Contains(4, 1u));
  m.AddTo(4, 7u);
  m.AddTo(4, 3u);
  m.AddTo(4, 7u);
  m.AddTo(1, 9u);
  EXPECT_EQ(m.GetItems(4), (std::vector<uint32_t>{7, 3, 7}));
  EXPECT_TRUE(m.Contains(4, 3u));
  EXPECT_FALSE(m.Contains(1, 3u));
  m.RemoveOf(4, 7u);
  EXPECT_EQ(m.GetItems(4), (std::vector<uint32_t>{3}));
  m.RemoveOf(4, 3u);
  m.RemoveOf(2, 3u);  // an absent key is not created
  EXPECT_TRUE(m.HasKey(4));
  EXPECT_TRUE(m.GetItems(4).empty());
  EXPECT_FALSE(m.HasKey(2));
  EXPECT_EQ(m.Count(), 2);
}

TEST(MappingsListesTest, UnMappingVideParClearReutiliseLeStockageDesListes) {
  TMappingCardinalListeCardinal m;
  m.Init(false);
  for (uint32_t i = 0; i < 12; ++i) m.AddTo(1, i);
  EXPECT_EQ(m.ValueOfIndex(0, false).Capacite(), 12);
  TMappingCardinalListeCardinal instantane = m;
  m.Clear();
  m.AddTo(5, 7u);
  EXPECT_EQ(m.GetItems(5), (std::vector<uint32_t>{7}));
  EXPECT_EQ(m.ValueOfIndex(0, false).Capacite(), 12);  // the former list's storage, emptied
  EXPECT_EQ(instantane.GetItems(1).size(), 12u);       // a copy made before is left as it was
  EXPECT_FALSE(m.HasKey(1));
}

TEST(MappingsListesTest, UneIterationOuUneCopieGardeLesListesDeSonDebut) {
  TMappingCardinalListeCardinal m;
  m.Init(false);
  m.AddTo(1, 10u);
  m.AddTo(2, 20u);
  auto valeurs = m.Values(false, false);
  TMappingCardinalListeCardinal copie = m;
  m.AddTo(1, 11u);
  m.RemoveOf(2, 20u);
  m.AddTo(3, 30u);
  std::vector<std::vector<uint32_t>> vues;
  for (const TypeListeCardinal& l : *valeurs) vues.push_back(l.Items());
  EXPECT_EQ(vues, (std::vector<std::vector<uint32_t>>{{10}, {20}}));
  EXPECT_EQ(copie.GetItems(1), (std::vector<uint32_t>{10}));
  EXPECT_EQ(copie.GetItems(2), (std::vector<uint32_t>{20}));
  EXPECT_EQ(m.GetItems(1), (std::vector<uint32_t>{10, 11}));
}

TEST(MappingsListesTest, ClesParPaireSigneeEtValeursParLongueurPuisElements) {
  TMappingDeuxIntegersListeInteger m;
  m.Init(true);
  m.AddTo({2, -5}, 1);
  m.AddTo({0, 3}, 4);
  m.AddTo({0, -3}, 2);
  m.AddTo({-1, 100}, 8);
  m.AddTo({0, -3}, 6);
  EXPECT_EQ(ParcourirListe(m.Keys(false, false)), (std::vector<TypeDeuxIntegers>{{-1, 100}, {0, -3}, {0, 3}, {2, -5}}));
  // Values by length, then element by element (signed): [1], [4], [8], [2, 6].
  EXPECT_EQ(ParcourirListe(m.Keys(true, false)), (std::vector<TypeDeuxIntegers>{{2, -5}, {0, 3}, {-1, 100}, {0, -3}}));
  // A list that grows moves in the value order.
  m.AddTo({2, -5}, 0);
  m.AddTo({2, -5}, 0);
  EXPECT_EQ(m.KeyOfIndex(3, true), (TypeDeuxIntegers{2, -5}));
  TypeDeuxIntegers cle;
  TypeListeInteger deux;
  deux.Assign({2, 6});
  ASSERT_TRUE(m.HasValue(deux, cle));
  EXPECT_EQ(cle, (TypeDeuxIntegers{0, -3}));
}

TEST(MappingsListesTest, PositionsHorsLimitesRefusees) {
  TMappingIntegerInteger m;
  m.Init(true);
  m.SetValue(-4, 9);
  m.SetValue(5, -2);
  EXPECT_EQ(m.KeyOfIndex(0, false), -4);
  EXPECT_EQ(m.KeyOfIndex(0, true), 5);
  EXPECT_EQ(m.ValueOfIndex(1, true), 9);
  for (int32_t p : {-1, 2, 1000}) {
    EXPECT_THROW(m.KeyOfIndex(p, false), ERangeError) << p;
    EXPECT_THROW(m.ValueOfIndex(p, true), ERangeError) << p;
  }
  // Without the reverse lookup the value order reads the key order.
  TMappingCardinalCardinal c;
  c.Init(false);
  c.SetValue(4000000000u, 1);
  c.SetValue(3, 2);
  EXPECT_EQ(c.KeyOfIndex(1, true), 4000000000u);
  EXPECT_EQ(c.ValueOfIndex(0, true), 2u);
  EXPECT_THROW(c.ValueOfIndex(2, true), ERangeError);
}

TEST(MappingsListesTest, EnregistrementsEtEnsemblesDuMoteur) {
  TypeEnsembleIntegerCardinal paires;
  paires.AddNotSorted({{1, 5}, {-2, 4000000000u}, {1, 2}, {1, 5}});
  EXPECT_TRUE(paires.IsEqual({{-2, 4000000000u}, {1, 2}, {1, 5}}));
  EXPECT_TRUE(paires.Contains({1, 2}));
  EXPECT_FALSE(paires.Contains({2, 1}));

  TObjet a, b, c;
  TypeEnsembleObjet objets;
  objets.AddNotSorted({&c, &a, &b, &a});
  EXPECT_EQ(objets.Count(), 3);
  EXPECT_TRUE(objets.Contains(&b));
  EXPECT_TRUE(objets.Remove(&a));
  EXPECT_FALSE(objets.Contains(&a));
}

}  // namespace
}  // namespace korvo
