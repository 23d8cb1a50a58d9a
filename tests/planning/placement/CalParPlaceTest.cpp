// Per-place tables: neutral outside their grid, the lists of references and the week sets per identifier, checked
// against a plain model over many random additions.
#include "planning/placement/CalParPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "DoublesPlacement.h"
#include "tables/RecycleurZones.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;

TEST(CalParPlaceTest, HorsGrilleLectureNeutreEtEcritureIgnoree) {
  const TypeGrille g = TypeGrille::Master(5, 12);
  const TypeCoordGrille hors = CoordHorsGrille();

  TIntegerParSemaineParPlace compteurs(g);
  compteurs.Add(hors, De(1, 52), 5);
  compteurs.SetVals(hors, TypeIntegerParSemaine{1, 2, 3});
  EXPECT_EQ(compteurs.GetVals(hors), TypeIntegerParSemaine{});
  compteurs.Add({2, 3}, Semaines({1, 52}), 4);
  compteurs.Add({2, 3}, Semaines({1}), -1);
  EXPECT_EQ(compteurs.GetVals({2, 3})[0], 3);
  EXPECT_EQ(compteurs.GetVals({2, 3})[51], 4);
  EXPECT_EQ(compteurs.GetVals({2, 3})[1], 0);
  compteurs.Clear();
  EXPECT_EQ(compteurs.GetVals({2, 3}), TypeIntegerParSemaine{});

  TypeDomaineParPlace domaines;
  domaines.Init(g);
  domaines.Add(hors, De(1, 5));
  domaines.Set(hors, De(1, 5));
  EXPECT_EQ(domaines.Get(hors), DomaineVide);
  domaines.Add({4, 11}, Semaines({2}));
  domaines.Add({4, 11}, Semaines({7}));
  EXPECT_EQ(domaines.Get({4, 11}), Semaines({2, 7}));

  TypeTrucParPlace<uint8_t> categories;
  categories.Init(g);
  categories.Set(hors, 3);
  EXPECT_EQ(categories.Get(hors), 0);
  categories.Set({0, 0}, 4);
  EXPECT_EQ(categories.Get({0, 0}), 4);

  // A table on the empty grid holds nothing: every write is ignored.
  TypeDomaineParPlace eteinte;
  eteinte.Init(TypeGrille::Vide());
  eteinte.Add({0, 0}, De(1, 52));
  EXPECT_EQ(eteinte.Get({0, 0}), DomaineVide);
  EXPECT_TRUE(eteinte.FVals.empty());

  TDomaineParIdParPlace ids(g);
  EXPECT_EQ(ids.AjouterDomaine(hors, 3, De(1, 2)), De(1, 2));
  EXPECT_EQ(ids.GetInfo(hors), nullptr);
  EXPECT_TRUE(ids.GetNumerosEtDomaines(hors).empty());
  EXPECT_FALSE(ids.Check(hors));
}

TEST(CalParPlaceTest, ReferencesEnTeteEtIdentifiantsCroissants) {
  const TypeGrille g = TypeGrille::Master(5, 12);
  TInfosParPlace infos(g);
  infos.AjouterReferenceSurDomaine({1, 1}, 5, De(1, 3));
  infos.AjouterReferenceSurDomaine({1, 1}, 5, De(4, 6));
  infos.AjouterReferenceSurDomaine({1, 1}, 2, De(1, 1));
  std::vector<intptr_t> references;
  for (const TInfoPlace* n = infos.GetInfo({1, 1}); n; n = n->FInfoSuivante) references.push_back(n->Reference);
  EXPECT_EQ(references, (std::vector<intptr_t>{2, 5, 5}));
  EXPECT_TRUE(infos.GetInfo({1, 1})->Concerne(Semaines({1, 9})));
  EXPECT_FALSE(infos.GetInfo({1, 1})->Concerne(Semaines({2})));

  TDomaineParIdParPlace ids(g);
  EXPECT_EQ(ids.AjouterDomaine({2, 3}, 7, Semaines({7})), Semaines({7}));
  EXPECT_EQ(ids.AjouterDomaine({2, 3}, 3, Semaines({3})), Semaines({3}));
  EXPECT_EQ(ids.AjouterDomaine({2, 3}, 9, Semaines({9})), Semaines({9}));
  EXPECT_EQ(ids.AjouterDomaine({2, 3}, 3, Semaines({30})), Semaines({3, 30}));
  EXPECT_EQ(ids.GetNumerosEtDomaines({2, 3}),
            (TypeNumerosEtDomaines{{3, Semaines({3, 30}), 1}, {7, Semaines({7}), 1}, {9, Semaines({9}), 1}}));
  EXPECT_TRUE(ids.Check({2, 3}));
  EXPECT_EQ(ids.GetDomaine({2, 3}, 7), Semaines({7}));
  EXPECT_EQ(ids.GetDomaine({2, 3}, 8), DomaineVide);
  EXPECT_TRUE(ids.GetNumerosSurDomaine({2, 3}, Semaines({9, 30})).IsEqual({3, 9}));
  EXPECT_TRUE(ids.GetNumerosSurDomaine({2, 3}, DomaineVide).EstVide());
  EXPECT_TRUE(ids.Check({0, 0}));  // an empty cell
}

// Random additions of week sets per identifier, compared after each step with a map keyed by (cell, id).
TEST(CalParPlaceTest, ProprieteAjouterDomaineContreUnModele) {
  const TypeGrille g = TypeGrille::Rectangle({1, 2}, {4, 9});
  TDomaineParIdParPlace ids(g);
  std::map<std::pair<int32_t, uint32_t>, TypeDomaine> modele;
  std::mt19937 alea(20240917);
  std::uniform_int_distribution<int32_t> jour(0, 5), heure(0, 11), semaine(1, 52);
  std::uniform_int_distribution<uint32_t> id(1, 12);
  for (int32_t pas = 0; pas < 3000; ++pas) {
    const TypeCoordGrille c{jour(alea), heure(alea)};
    const uint32_t i = id(alea);
    const int32_t a = semaine(alea), b = semaine(alea);
    const TypeDomaine d = TypeDomaine::Intervalle(std::min(a, b), std::max(a, b));
    const TypeDomaine recu = ids.AjouterDomaine(c, i, d);
    int32_t p;
    if (!g._Lineariser(c, p)) {
      ASSERT_EQ(recu, d);
      continue;
    }
    TypeDomaine& attendu = modele[{p, i}];
    attendu.AjouterDomaine(d);
    ASSERT_EQ(recu, attendu) << pas;
    // The cell read back equals the model's entries of that cell, in identifier order.
    TypeNumerosEtDomaines cellule;
    for (auto it = modele.lower_bound({p, 0}); it != modele.end() && it->first.first == p; ++it)
      cellule.push_back({it->first.second, it->second, 1});
    ASSERT_EQ(ids.GetNumerosEtDomaines(c), cellule) << pas;
    // Many identifiers in one walk (ascending, repeats, absent ones, 0 and past the largest) as one by one.
    std::vector<std::pair<uint32_t, uint32_t>> demandes;
    for (uint32_t k = 0, n = id(alea) % 6 + 1; k < n; ++k) demandes.emplace_back(id(alea) % 14, k);
    std::sort(demandes.begin(), demandes.end());
    std::vector<TypeDomaine> recus(demandes.size(), Semaines({52}));
    ids.GetDomaines(c, demandes, recus);
    for (const auto& [i2, k] : demandes) ASSERT_EQ(recus[k], ids.GetDomaine(c, i2)) << pas << ' ' << i2;
  }
  for (const TypeCoordGrille& c : TIterateurGrille(g)) EXPECT_TRUE(ids.Check(c)) << c.Dump();
}

// Tables of several grids in turn on one recycler: each starts empty on zones the previous ones left (cells and node
// blocks, filled with other references), then answers like the plain model.
TEST(CalParPlaceTest, TablesRecycleesCommeNeuves) {
  TRecycleurZones recycleur;
  const TypeGrille a = TypeGrille::Master(5, 22), b = TypeGrille::Rectangle({1, 2}, {4, 9}),
                   c = TypeGrille::Master(6, 10);
  std::mt19937 alea(20261215);
  std::uniform_int_distribution<int32_t> semaine(1, 52);
  std::uniform_int_distribution<uint32_t> id(1, 12);
  int32_t tour = 0;
  for (const TypeGrille& g : {a, b, a, c, a, a}) {
    const size_t gardes = recycleur.OctetsGardes();
    TDomaineParIdParPlace ids(g, &recycleur);
    for (const TypeCoordGrille& coord : TIterateurGrille(g)) {
      ASSERT_EQ(ids.GetInfo(coord), nullptr) << tour << ' ' << coord.Dump();
      ASSERT_TRUE(ids.Check(coord));
    }
    std::map<std::pair<int32_t, uint32_t>, TypeDomaine> modele;
    std::uniform_int_distribution<int32_t> jour(0, g.FCoordFin.Jour), heure(0, g.FCoordFin.Horaire);
    for (int32_t pas = 0; pas < 1500; ++pas) {
      const TypeCoordGrille coord{jour(alea), heure(alea)};
      const uint32_t i = id(alea);
      const int32_t x = semaine(alea), y = semaine(alea);
      const TypeDomaine d = TypeDomaine::Intervalle(std::min(x, y), std::max(x, y));
      int32_t p;
      const TypeDomaine recu = ids.AjouterDomaine(coord, i, d);
      if (!g._Lineariser(coord, p)) continue;
      TypeDomaine& attendu = modele[{p, i}];
      attendu.AjouterDomaine(d);
      ASSERT_EQ(recu, attendu) << tour << ' ' << pas;
    }
    for (const TypeCoordGrille& coord : TIterateurGrille(g)) {
      int32_t p;
      ASSERT_TRUE(g._Lineariser(coord, p));
      TypeNumerosEtDomaines cellule;
      for (auto it = modele.lower_bound({p, 0}); it != modele.end() && it->first.first == p; ++it)
        cellule.push_back({it->first.second, it->second, 1});
      ASSERT_EQ(ids.GetNumerosEtDomaines(coord), cellule) << tour << ' ' << coord.Dump();
      ASSERT_TRUE(ids.Check(coord));
    }
    // From the second table on, zones the previous ones gave back are in use.
    if (tour > 0) EXPECT_LT(recycleur.OctetsGardes(), gardes) << tour;
    ++tour;
  }
  EXPECT_GT(recycleur.ZonesGardees(), 0);

  // Counters: a table on the zone of a filled one starts at zero.
  for (int32_t i = 0; i < 2; ++i) {
    TIntegerParSemaineParPlace compteurs(c, &recycleur);
    for (const TypeCoordGrille& coord : TIterateurGrille(c)) {
      ASSERT_EQ(compteurs.GetVals(coord), TypeIntegerParSemaine{}) << i << ' ' << coord.Dump();
      compteurs.Add(coord, De(1, 52), 7);
    }
    EXPECT_EQ(compteurs.GetVals({5, 9})[51], 7);
  }
}

}  // namespace
}  // namespace korvo
