// The week grid: coordinates, grids, their walk, the cells shared by two ranges and the lists of numbered weeks.
#include "planning/placement/CalGrille.h"

#include <gtest/gtest.h>

#include <vector>

#include "DoublesPlacement.h"

namespace korvo {
namespace {

using essais::De;

std::vector<TypeCoordGrille> Parcours(const TypeGrille& g, const TypeGrille& exclue = TypeGrille::Vide()) {
  std::vector<TypeCoordGrille> v;
  for (const TypeCoordGrille& c : TIterateurGrille(g, exclue)) v.push_back(c);
  return v;
}

TEST(CalGrilleTest, GrilleMasterEtPositions) {
  const TypeGrille g = TypeGrille::Master(5, 12);
  EXPECT_EQ(g.FCoordDebut, CoordGrille(0, 0));
  EXPECT_EQ(g.FCoordFin, CoordGrille(4, 11));
  EXPECT_EQ(g.NbCases(), 60);
  int32_t p = -1;
  ASSERT_TRUE(g._Lineariser({2, 3}, p));
  EXPECT_EQ(p, 27);
  EXPECT_FALSE(g._Lineariser(CoordHorsGrille(), p));
  EXPECT_FALSE(g._Lineariser({5, 0}, p));
  EXPECT_TRUE(TypeGrille::Vide().EstVide());
  EXPECT_EQ(TypeGrille::Vide().NbCases(), 0);
  // Two negative counts make a positive product: such a grid still holds no cell.
  EXPECT_EQ(TypeGrille::Rectangle({3, 3}, {1, 1}).NbCases(), 0);
  EXPECT_TRUE(CoordHorsGrille().EstInvalide());
  EXPECT_FALSE(CoordGrille(-1, 0).EstInvalide());
  EXPECT_EQ(CoordGrille(2, 3).Dump(), "<2, 3>");
  EXPECT_EQ(CoordGrille(1, 9).Comparer({2, 0}), -1);
  EXPECT_EQ(CoordGrille(2, 1).Comparer({2, 0}), 1);
  EXPECT_EQ(CoordGrille(2, 1).Comparer({2, 1}), 0);
}

TEST(CalGrilleTest, ConcerneEtPlageTouchee) {
  const TypeGrille heures7a10 = TypeGrille::Rectangle({0, 7}, {4, 10});
  EXPECT_TRUE(heures7a10.Concerne({2, 5}, 3));   // slots 5..7
  EXPECT_FALSE(heures7a10.Concerne({2, 5}, 2));  // slots 5..6
  EXPECT_FALSE(heures7a10.Concerne({2, 11}, 1));
  EXPECT_FALSE(heures7a10.Concerne({5, 8}, 1));

  const TypeGrille master = TypeGrille::Master(5, 12);
  EXPECT_EQ(master.PlageTouchee({1, 6}, 2, 3), TypeGrille::Rectangle({1, 4}, {1, 7}));
  EXPECT_EQ(master.PlageTouchee({1, 0}, 1, 3), TypeGrille::Rectangle({1, 0}, {1, 0}));  // clipped to the grid
  EXPECT_EQ(master.PlageTouchee({1, 11}, 4, 1), TypeGrille::Rectangle({1, 11}, {1, 11}));
  EXPECT_TRUE(master.PlageTouchee({7, 6}, 2, 3).EstVide());
  EXPECT_TRUE(heures7a10.PlageTouchee({1, 2}, 2, 2).EstVide());
}

TEST(CalGrilleTest, CoordonneeSuivanteEtParcours) {
  const TypeGrille g = TypeGrille::Rectangle({0, 0}, {1, 2});
  TypeCoordGrille c{0, 2};
  ASSERT_TRUE(g.Suivante(c));
  EXPECT_EQ(c, CoordGrille(1, 0));
  c = {1, 2};
  EXPECT_FALSE(g.Suivante(c));
  EXPECT_EQ(c, CoordGrille(1, 2));
  c = {0, 0};
  EXPECT_FALSE(TypeGrille::Vide().Suivante(c));

  EXPECT_EQ(Parcours(g, TypeGrille::Rectangle({0, 1}, {1, 1})),
            (std::vector<TypeCoordGrille>{{0, 0}, {0, 2}, {1, 0}, {1, 2}}));
  EXPECT_EQ(Parcours(g).size(), 6u);
  EXPECT_TRUE(Parcours(TypeGrille::Vide()).empty());
  EXPECT_TRUE(Parcours(g, g).empty());
  TIterateurGrille it(TypeGrille::Rectangle({3, 4}, {3, 4}));
  ASSERT_TRUE(it.Suivant());
  EXPECT_EQ(it.Courante(), CoordGrille(3, 4));
  EXPECT_FALSE(it.Suivant());
  EXPECT_FALSE(it.Suivant());
}

TEST(CalGrilleTest, CasesCommunesDePlagesSurPlusieursJours) {
  const TypeGrille g = TypeGrille::Master(5, 12);
  struct Cas {
    TypeCoordGrille A1, B1, A2, B2;
    int32_t attendu;
  };
  const Cas cas[] = {
      {{2, 3}, {2, 6}, {2, 5}, {2, 9}, 2},    // one day
      {{2, 3}, {2, 4}, {2, 5}, {2, 9}, 0},    // apart
      {{1, 10}, {2, 1}, {2, 0}, {2, 2}, 2},   // a range over two days shares (2,0) and (2,1)
      {{0, 0}, {4, 11}, {3, 11}, {4, 0}, 2},  // the whole week and a range across midnight
      {{1, 11}, {1, 11}, {2, 0}, {2, 0}, 0},  // consecutive cells of two days are different cells
  };
  for (const Cas& c : cas) EXPECT_EQ(g.CasesCommunes(c.A1, c.B1, c.A2, c.B2), c.attendu) << c.A1.Dump() << c.A2.Dump();
}

TEST(CalGrilleTest, ListeDeNumerosEtDomaines) {
  TypeListeNumerosEtDomaines l;
  std::vector<int32_t> capacites;
  for (uint32_t i = 0; i < 35; ++i) {
    l.Ajouter(i, De(1, 1 + i % 52), static_cast<int32_t>(i));
    if (capacites.empty() || capacites.back() != l.Capacite()) capacites.push_back(l.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{10, 20, 30, 130}));
  const TypeNumerosEtDomaines& items = l.Items();
  ASSERT_EQ(items.size(), 35u);
  EXPECT_EQ(items[34].Numero, 34u);
  EXPECT_EQ(items[34].NbOccurrences, 34);
  l.Clear();
  EXPECT_TRUE(l.Items().empty());
}

}  // namespace
}  // namespace korvo
