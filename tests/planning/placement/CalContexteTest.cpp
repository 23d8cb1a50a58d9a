// Master and evaluation contexts: place numbers, the evaluation grid, temporary placements, ownership of the
// master, and the declaration of cousinages.
#include "planning/placement/CalContexte.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DoublesPlacement.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using essais::TContexteEvalEssai;
using essais::TContexteMasterEssai;
using Dep = TypeDependanceCousinage;

TEST(CalContexteTest, PlacesEtCoordonnees) {
  TContexteMasterEssai m(5, 12);
  EXPECT_EQ(m.PlaceEnCoord(27), CoordGrille(2, 3));
  EXPECT_EQ(m.PlaceEnCoord(59), CoordGrille(4, 11));
  EXPECT_EQ(m.PlaceEnCoord(60), CoordHorsGrille());
  EXPECT_EQ(m.CoordEnPlace(CoordHorsGrille()), 60u);
  EXPECT_EQ(m.CoordEnPlace({2, 3}), 27u);
  EXPECT_EQ(m.PlaceHorsGrille(), 60u);
  // The day is range-tested whole: 65536 × 12 + 3 is not (0, 3).
  EXPECT_EQ(m.PlaceEnCoord(65536u * 12 + 3), CoordHorsGrille());
  EXPECT_EQ(m.PlaceEnCoord(0xFFFFFFFFu), CoordHorsGrille());
  // A coordinate outside the grid has no place: (2, 15) is not (3, 3), (-1, 5) not a wrapped number.
  EXPECT_EQ(m.CoordEnPlace({2, 15}), 60u);
  EXPECT_EQ(m.CoordEnPlace({-1, 5}), 60u);
  // A grid without slots has no place at all.
  TContexteMasterEssai vide(5, 0);
  EXPECT_EQ(vide.PlaceEnCoord(0), CoordHorsGrille());
  EXPECT_EQ(vide.PlaceHorsGrille(), 0u);
}

TEST(CalContexteTest, GrilleDEvaluationSelonLaDuree) {
  TContexteMasterEssai m(5, 12, De(3, 9));
  struct Cas {
    TypeHoraire duree;
    TypeGrille attendue;
  };
  for (const Cas& c : {Cas{3, TypeGrille::Rectangle({0, 0}, {4, 9})}, Cas{1, TypeGrille::Master(5, 12)},
                       Cas{12, TypeGrille::Rectangle({0, 0}, {4, 0})}}) {
    TContexteEval ctx(m, 8, c.duree);
    EXPECT_EQ(ctx.GrilleEval(), c.attendue) << c.duree;
    EXPECT_EQ(ctx.DomaineEvalue(), De(3, 9));
    EXPECT_EQ(ctx.CoursEvalue(), 8u);
  }
  EXPECT_TRUE(TContexteEval(m, 8, 13).GrilleEval().EstVide());
  // The search grid bounds the days and the first slot; the master grid the last start slot.
  m.SetGrilleUser(TypeGrille::Rectangle({1, 2}, {3, 11}));
  EXPECT_EQ(TContexteEval(m, 8, 2).GrilleEval(), TypeGrille::Rectangle({1, 2}, {3, 10}));
  m.SetGrillePlaceUnique(27);
  EXPECT_EQ(TContexteEval(m, 8, 2).GrilleEval(), TypeGrille::Rectangle({2, 3}, {2, 3}));
  m.SetGrillePlaceUnique(60);
  EXPECT_TRUE(TContexteEval(m, 8, 1).GrilleEval().EstVide());
}

TEST(CalContexteTest, PlacementsTemporairesDeposerEtPlacer) {
  TContexteMasterEssai m(5, 12);
  EXPECT_EQ(m.PlacementsTmp(), nullptr);
  m.Deposer({}, De(1, 3));
  m.Deposer({12}, DomaineVide);
  EXPECT_EQ(m.PlacementsTmp(), nullptr);

  m.Placer(12, 40, De(1, 6));
  m.Deposer({12}, Semaines({3, 4}));
  TypeDomaine nonPlace, touchees;
  EXPECT_EQ(m.PlacementsTmp()->GetPlacementsExplicites(12, DomaineVide, nonPlace, touchees),
            (TypeNumerosEtDomaines{{40, Semaines({1, 2, 5, 6}), 0}}));
  EXPECT_EQ(nonPlace, Semaines({3, 4}));
  EXPECT_EQ(touchees, De(1, 6));

  // Taking off every week of a place removes it; placing again takes the weeks back from the not-placed ones.
  m.Deposer({12, 13}, De(1, 6));
  m.Placer(12, 41, Semaines({3}));
  EXPECT_EQ(m.PlacementsTmp()->GetPlacementsExplicites(12, DomaineVide, nonPlace, touchees),
            (TypeNumerosEtDomaines{{41, Semaines({3}), 0}}));
  EXPECT_EQ(nonPlace, Semaines({1, 2, 4, 5, 6}));
  EXPECT_TRUE(m.PlacementsTmp()->GetPlacementsExplicites(13, DomaineVide, nonPlace, touchees).empty());
  EXPECT_EQ(nonPlace, De(1, 6));
  EXPECT_TRUE(m.PlacementsTmp()->GetPlacementsExplicites(14, DomaineVide, nonPlace, touchees).empty());
  EXPECT_EQ(touchees, DomaineVide);

  // The product reads a course's placements through them.
  m.Poser(20, 5, De(1, 8));
  m.Deposer({20}, Semaines({3, 4}));
  TypeDomaine np;
  EXPECT_EQ(m.GetPlacements(20, DomaineAnneeComplete, np),
            (TypeNumerosEtDomaines{{5, Semaines({1, 2, 5, 6, 7, 8}), 0}}));

  // Placements given from outside are used, never freed; the context's own are freed when replaced.
  TPlacementsTemporaires externes;
  externes.Placer(1, 2, Semaines({1}));
  m.SetPlacementsTmp(&externes);
  EXPECT_EQ(m.PlacementsTmp(), &externes);
  m.Placer(1, 3, Semaines({2}));
  EXPECT_EQ(externes.GetPlacementsExplicites(1, DomaineVide, nonPlace, touchees).size(), 2u);
  m.SetPlacementsTmp(nullptr);
}

TEST(CalContexteTest, LeContexteEvalPossedeSonMasterSaufDetache) {
  auto master = std::make_unique<TContexteMasterEssai>(5, 12);
  TContexteMaster* brut = master.get();
  auto ctx = std::make_unique<TContexteEval>(std::move(master), 1, 1);
  EXPECT_EQ(ctx->ContexteMaster(), brut);
  std::unique_ptr<TContexteMaster> rendu = ctx->_DetacherContexteMaster();
  EXPECT_EQ(rendu.get(), brut);
  EXPECT_EQ(ctx->ContexteMaster(), nullptr);
  ctx.reset();
  rendu->Placer(1, 2, Semaines({1}));  // still alive

  // A borrowed master is never given away: detaching hands back nothing and the master stays with its holder.
  TContexteMasterEssai partage(5, 12);
  {
    TContexteEval emprunteur(partage, 1, 1);
    emprunteur.AjouterGenantDirect({1, 1}, 9, Semaines({4}));
    EXPECT_EQ(emprunteur._DetacherContexteMaster(), nullptr);
  }
  partage.Placer(1, 2, Semaines({1}));
}

TEST(CalContexteTest, GenantsDirectsSurLaGrilleDEvaluation) {
  TContexteMasterEssai m(5, 12);
  TContexteEval ctx(m, 1, 3);
  EXPECT_EQ(ctx.GenantsDirects(), nullptr);
  ctx.AjouterGenantDirect({1, 4}, 9, Semaines({4}));
  ctx.AjouterGenantDirect({1, 4}, 2, Semaines({5}));
  ctx.AjouterGenantDirect({1, 4}, 9, Semaines({6}));
  ctx.AjouterGenantDirect({1, 10}, 9, Semaines({6}));  // no start there for 3 slots
  ASSERT_NE(ctx.GenantsDirects(), nullptr);
  EXPECT_EQ(ctx.GenantsDirects()->GetNumerosEtDomaines({1, 4}),
            (TypeNumerosEtDomaines{{2, Semaines({5}), 1}, {9, Semaines({4, 6}), 1}}));
  EXPECT_TRUE(ctx.GenantsDirects()->GetNumerosEtDomaines({1, 10}).empty());
}

TEST(CalContexteTest, DeclarationDesCousinages) {
  TContexteMasterEssai m(5, 12);
  TContexteEvalEssai ctx(m, 1, 1);
  auto* r = ctx.AjouterRessource(4);
  // Never in the way: no same-day weeks, no per-day weeks, an ordinary dependency.
  ctx.CreerCousinage(r, 10, Dep::cFixe, {1, 1}, 1, De(1, 4), DomaineVide);
  TCousinage* horsDomaine = ctx.CreerCousinage(r, 10, Dep::cHorsDomaine, {1, 1}, 1, De(1, 4), DomaineVide);
  TCousinage* memeJour = ctx.CreerCousinage(r, 11, Dep::cFixe, {2, 1}, 1, De(1, 4), De(1, 2));
  TCousinage* parJour = ctx.CreerCousinage(r, 12, Dep::cFixe, {2, 1}, 1, De(1, 4), DomaineVide,
                                           {DomaineVide, De(3, 4), DomaineVide, DomaineVide, DomaineVide});
  EXPECT_EQ(r->GetCousinages(Dep::cFixe).Items(), (std::vector<TCousinage*>{memeJour, parJour}));
  EXPECT_EQ(r->GetCousinages(Dep::cHorsDomaine).Items(), (std::vector<TCousinage*>{horsDomaine}));
  EXPECT_TRUE(r->GetCousinages(Dep::cNonPlace).EstVide());
  EXPECT_TRUE(r->DependancesCousinage().Contient(Dep::cHorsDomaine));
  EXPECT_FALSE(r->DependancesCousinage().Contient(Dep::cSynchrone));
  r->AjouterDependanceCousinage(static_cast<Dep>(9));  // beyond the set: ignored
  EXPECT_EQ(r->DependancesCousinage(), (TypeDependancesCousinages{Dep::cFixe, Dep::cHorsDomaine}));

  EXPECT_EQ(memeJour->GetDomaineCousinage(4), De(1, 4));
  EXPECT_EQ(parJour->GetDomaineCousinage(1), De(3, 4));
  EXPECT_EQ(parJour->GetDomaineCousinage(0), DomaineVide);
  EXPECT_THROW(parJour->GetDomaineCousinage(5), ERangeError);

  r->ClearCousinages();
  EXPECT_TRUE(r->GetCousinages(Dep::cFixe).EstVide());
}

// Many resources and cousinages with per-day weeks, freed with their context (AddressSanitizer checks the rest).
TEST(CalContexteTest, ContexteRempliDeCousinagesLibereProprement) {
  auto master = std::make_unique<TContexteMasterEssai>(6, 24);
  auto ctx = std::make_unique<TContexteEvalEssai>(std::move(master), 1, 2);
  for (uint32_t r = 0; r < 40; ++r) {
    auto* ressource = ctx->AjouterRessource(r);
    for (uint32_t c = 0; c < 60; ++c)
      ctx->CreerCousinage(ressource, 100 + c, static_cast<Dep>(c % 6), {static_cast<int32_t>(c % 6), 3}, 2, De(1, 9),
                          De(2, 3), TDomaineDynArray(6, De(1, 1 + c % 52)), ctx->Cousine(c));
    ctx->AjouterGenantDirect({static_cast<int32_t>(r % 6), 1}, r, De(1, 2));
  }
  EXPECT_EQ(ctx->NombreCousinagesAlloues(), 2400);
  EXPECT_EQ(ctx->RessourcesEvaluees().size(), 40u);
  ctx.reset();
}

}  // namespace
}  // namespace korvo
