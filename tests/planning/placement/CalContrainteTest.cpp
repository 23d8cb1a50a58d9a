// The constraint framework: the walk of cousinages by dependency, the default acceptance, the obstructions per
// place and the direct obstructions already recorded.
#include "planning/placement/CalContrainte.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DoublesEvaluation.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using essais::TContexteEvalEssai;
using essais::TContexteMasterEssai;
using Dep = TypeDependanceCousinage;

// Records each contribution as (dependency, cousin course) and registers fixed cousins at their place.
class TContrainteCousinsEssai : public TContrainteCousins {
 public:
  using TContrainteCousins::TContrainteCousins;

  TypeDependancesCousinages DependancesGerees() const override { return Gerees; }
  bool AvecSurDiagnostic() const override { return SurDiagnostic; }
  bool GarderGenantsParPlace() const override { return Garder; }
  void Initialiser() override { Journal.push_back({-1, 0}); }
  void ContribuerCousinageFixe(TCousinage& c) override {
    Journal.push_back({0, c.NumeroCousin});
    Enregistres.push_back(AjouterGenantCousinage(c.CoordCousin, c));
  }
  void ContribuerCousinageSynchrone(TCousinage& c) override { Journal.push_back({1, c.NumeroCousin}); }
  void ContribuerCousinageNonPlace(TCousinage& c) override { Journal.push_back({5, c.NumeroCousin}); }
  void ContribuerCousinageHorsDomaine(TCousinage& c, bool AEstSelf) override {
    Journal.push_back({AEstSelf ? 4 : 3, c.NumeroCousin});
  }
  bool Finaliser() override { return Reponse; }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}

  using TContrainteCousins::AjouterGenantSurDomaine;
  using TContrainteCousins::CousinDansGrilleEval;
  using TContrainteCousins::DomaineDejaGenantDirect;

  TypeDependancesCousinages Gerees = TContrainteCousins::DependancesGerees();
  bool SurDiagnostic = false;
  bool Garder = true;
  bool Reponse = true;
  std::vector<std::pair<int32_t, uint32_t>> Journal;
  std::vector<TypeDomaine> Enregistres;
};

struct BancContrainte {
  TContexteMasterEssai Master{5, 12, De(1, 20)};
  TContexteEvalEssai Contexte{Master, 1, 2};
  TRessourceEvaluee* Ressource = Contexte.AjouterRessource(4);

  TCousinage* Cousin(uint32_t ACours, Dep ADependance, TypeCoordGrille ACoord, TypeDomaine ATous,
                     TypeDomaine AMemeJour) {
    return Contexte.CreerCousinage(Ressource, ACours, ADependance, ACoord, 1, ATous, AMemeJour);
  }
};

TEST(CalContrainteTest, ParcoursParDependanceEtDependancesGereesParDefaut) {
  BancContrainte b;
  b.Cousin(10, Dep::cNonPlace, CoordHorsGrille(), De(1, 3), De(1, 3));
  b.Cousin(11, Dep::cHorsDomaine, {1, 1}, De(30, 31), DomaineVide);
  b.Cousin(12, Dep::cSynchrone, {1, 1}, De(1, 3), De(1, 3));
  b.Cousin(13, Dep::cFixe, {2, 4}, De(2, 3), De(2, 3));
  b.Cousin(14, Dep::cHorsDomaineSelf, {1, 1}, De(30, 31), DomaineVide);
  b.Cousin(15, Dep::cFixe, {3, 4}, De(25, 26), De(25, 26));  // outside the evaluated weeks
  b.Cousin(16, Dep::cSynchroneSelf, {1, 1}, De(1, 3), De(1, 3));
  {
    TContrainteCousinsEssai c(&b.Contexte, b.Ressource, false);
    EXPECT_TRUE(c.Appliquer());
    EXPECT_EQ(c.Journal, (std::vector<std::pair<int32_t, uint32_t>>{{-1, 0}, {0, 13}, {1, 12}}));
    ASSERT_NE(c.GenantsParPlace(), nullptr);
    EXPECT_EQ(c.GenantsParPlace()->Grille(), b.Master.GrilleMaster());
    const TInfoPlace* n = c.GenantsParPlace()->GetInfo({2, 4});
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(TContrainteCousins::CousinageDe(*n)->NumeroCousin, 13u);
    EXPECT_EQ(n->Domaine, De(2, 3));
  }
  TContrainteCousinsEssai tout(&b.Contexte, b.Ressource, false);
  tout.Gerees = {Dep::cFixe,        Dep::cSynchrone,       Dep::cSynchroneSelf,
                 Dep::cHorsDomaine, Dep::cHorsDomaineSelf, Dep::cNonPlace};
  tout.Appliquer();
  EXPECT_EQ(tout.Journal,
            (std::vector<std::pair<int32_t, uint32_t>>{{-1, 0}, {0, 13}, {1, 12}, {1, 16}, {3, 11}, {4, 14}, {5, 10}}));
}

TEST(CalContrainteTest, MemeJourExigeLeJourDansLaGrilleDEvaluation) {
  TContexteMasterEssai master(5, 12, De(1, 20));
  master.SetGrilleUser(TypeGrille::Rectangle({1, 0}, {2, 11}));
  TContexteEvalEssai ctx(master, 1, 1);
  TRessourceEvaluee* r = ctx.AjouterRessource(4);
  ctx.CreerCousinage(r, 20, Dep::cFixe, {4, 0}, 1, De(1, 5), De(1, 5));    // day 4 outside
  ctx.CreerCousinage(r, 21, Dep::cFixe, {2, 0}, 1, De(1, 5), De(30, 31));  // same-day weeks not evaluated
  ctx.CreerCousinage(r, 22, Dep::cFixe, {1, 0}, 1, De(30, 31), De(1, 5));  // all-days weeks not evaluated
  TContrainteCousinsEssai memeJour(&ctx, r, true), tousJours(&ctx, r, false);
  memeJour.Appliquer();
  tousJours.Appliquer();
  EXPECT_EQ(memeJour.Journal, (std::vector<std::pair<int32_t, uint32_t>>{{-1, 0}, {0, 22}}));
  EXPECT_EQ(tousJours.Journal, (std::vector<std::pair<int32_t, uint32_t>>{{-1, 0}, {0, 20}, {0, 21}}));
  EXPECT_FALSE(memeJour.CousinDansGrilleEval(*r->GetCousinages(Dep::cFixe).GetVal(0)));
}

TEST(CalContrainteTest, GenantsDejaDirectsEtSurDiagnostic) {
  BancContrainte b;
  TCousinage* c = b.Cousin(13, Dep::cFixe, {2, 4}, De(1, 6), De(1, 6));
  b.Contexte.AjouterGenantDirect({2, 4}, 13, De(1, 2));
  b.Contexte.AjouterGenantDirect({2, 4}, 99, De(3, 4));
  TContrainteCousinsEssai simple(&b.Contexte, b.Ressource, false);
  simple.Appliquer();
  EXPECT_EQ(simple.DomaineDejaGenantDirect({2, 4}, *c), De(1, 2));
  EXPECT_EQ(simple.Enregistres, (std::vector<TypeDomaine>{De(3, 6)}));
  TContrainteCousinsEssai sur(&b.Contexte, b.Ressource, false);
  sur.SurDiagnostic = true;
  sur.Appliquer();
  EXPECT_EQ(sur.DomaineDejaGenantDirect({2, 4}, *c), DomaineVide);
  EXPECT_EQ(sur.Enregistres, (std::vector<TypeDomaine>{De(1, 6)}));

  // Weeks fully recorded already, or no weeks at all, register nothing.
  TCousinage* couvert = b.Cousin(14, Dep::cFixe, {3, 3}, De(1, 2), De(1, 2));
  b.Contexte.AjouterGenantDirect({3, 3}, 14, De(1, 2));
  TContrainteCousinsEssai encore(&b.Contexte, b.Ressource, false);
  encore.Appliquer();
  EXPECT_EQ(encore.GenantsParPlace()->GetInfo({3, 3}), nullptr);
  encore.AjouterGenantSurDomaine({3, 3}, *couvert, DomaineVide);
  EXPECT_EQ(encore.GenantsParPlace()->GetInfo({3, 3}), nullptr);
}

// A constraint that keeps no obstructions per place still gets each cousin's weeks less the direct ones.
TEST(CalContrainteTest, SansGenantsParPlaceLesSemainesRestentRendues) {
  BancContrainte b;
  b.Cousin(13, Dep::cFixe, {2, 4}, De(1, 6), De(1, 6));
  b.Contexte.AjouterGenantDirect({2, 4}, 13, De(1, 2));
  TContrainteCousinsEssai c(&b.Contexte, b.Ressource, false);
  c.Garder = false;
  EXPECT_TRUE(c.Appliquer());
  EXPECT_EQ(c.GenantsParPlace(), nullptr);
  EXPECT_EQ(c.Enregistres, (std::vector<TypeDomaine>{De(3, 6)}));
}

}  // namespace
}  // namespace korvo
