// The family of the current course: parent, children and siblings, their weeks and counts, the relation rows of a
// course, and the cursors put back, also when a callback raises.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RelationParenteCours.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using V = std::vector<uint32_t>;

// A parent with three children (two placed), a simple course and a child whose relation row is missing.
class ParenteCours : public ::testing::Test {
 protected:
  ParenteCours() {
    maj->MettreAJour(0, static_cast<TBaseXi*>(p.Base.get()));
    lienF1 = p.P.Parente(pere, f1);
    lienF2 = p.P.Parente(pere, f2);
    lienF3 = p.P.Parente(pere, f3);
  }
  ~ParenteCours() override { maj->MettreAJour(0, nullptr); }
  uint32_t Cours(TypeEtatCours AEtat, const S& ADomaine, TypeParenteCours AParente, int32_t ANombreSemaines) {
    const uint32_t n = p.P.Cours(AEtat, AEtat == APoser ? 110 : 3, 2, ADomaine, AParente);
    TypeCours c = *p.Base->XiCours->Contenu(n);
    c.NombreSemaines = ANombreSemaines;
    c.DomainePotentiel = S::Intervalle(1, 30);
    p.Base->XiCours->ModifierArticle(n, c);
    return n;
  }
  void Courant(uint32_t ACours) { ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(ACours)); }
  uint32_t CoursCourant() const { return p.Base->XiCours->Curseur()->NumeroCourant(); }
  uint32_t RelationCourante() const { return p.Base->XiRelationParenteCours->Curseur()->NumeroCourant(); }

  TPlanningRequetes p;
  TRef<TMajGlobalesTablesXiZK> maj{CreerRef<TMajGlobalesTablesXiZK>()};
  const uint32_t pere = Cours(Pose, S::Intervalle(1, 12), CoursPere, 12);
  const uint32_t f1 = Cours(Pose, S::Intervalle(1, 4), CoursFils, 4);
  const uint32_t f2 = Cours(Impose, S::Intervalle(5, 8), CoursFils, 3);
  const uint32_t f3 = Cours(APoser, S::Intervalle(9, 10), CoursFils, 2);
  const uint32_t simple = Cours(Pose, S::Intervalle(1, 5), CoursSimple, 5);
  const uint32_t orphelin = Cours(Pose, S::Intervalle(1, 5), CoursFils, 5);
  uint32_t lienF1 = 0, lienF2 = 0, lienF3 = 0;
};

TEST_F(ParenteCours, CoursSimple) {
  Courant(simple);
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(), simple);
  EXPECT_TRUE(DomaineCoursPereDuCoursCourant().EstVide());
  EXPECT_EQ(NombreSemainesCoursPereDuCoursCourant(), 0);
  EXPECT_TRUE(DomaineCoursFreresPlacesDuCoursCourant().EstVide());
  EXPECT_EQ(NombreSemainesCoursFreresDuCoursCourant(), 0);
  EXPECT_EQ(NombreCoursFilsDuCoursCourant(), 0);
  EXPECT_FALSE(AccederPremierCoursFilsDuCoursCourant());
  EXPECT_EQ(CoursCourant(), simple);
  EXPECT_TRUE(TRelationParenteCours::Liste(simple).empty());
}

TEST_F(ParenteCours, CoursPere) {
  Courant(pere);
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(), pere);
  EXPECT_EQ(DomaineCoursPereDuCoursCourant(), S::Intervalle(1, 12));
  EXPECT_EQ(DomainePotentielCoursPereDuCoursCourant(), S::Intervalle(1, 30));
  EXPECT_EQ(NombreSemainesCoursPereDuCoursCourant(), 12);
  EXPECT_TRUE(DomaineCoursFreresPlacesDuCoursCourant().EstVide());
  EXPECT_EQ(DomaineCoursFilsPlacesDuCoursCourant(), S::Intervalle(1, 8));
  EXPECT_EQ(NombreCoursFilsDuCoursCourant(), 3);
  EXPECT_EQ(NombreCoursFilsPlacesDuCoursCourant(), 2);
  EXPECT_EQ(NombreCoursFilsNonPlacesDuCoursCourant(), 1);
  EXPECT_EQ(CoursCourant(), pere);
  EXPECT_EQ(TRelationParenteCours::Liste(pere), (V{lienF1, lienF2, lienF3}));
  EXPECT_TRUE(AccederPremierCoursFilsDuCoursCourant());
  EXPECT_EQ(CoursCourant(), f1);
  Courant(simple);
  EXPECT_EQ(DomaineCoursFilsPlaces(pere), S::Intervalle(1, 8));
  EXPECT_EQ(CoursCourant(), simple);
}

TEST_F(ParenteCours, CoursFilsEtFreres) {
  Courant(f1);
  p.Base->XiRelationParenteCours->Curseur()->Acceder(lienF3);
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(), pere);
  EXPECT_EQ(DomaineCoursPereDuCoursCourant(), S::Intervalle(1, 12));
  EXPECT_EQ(NombreSemainesCoursPereDuCoursCourant(), 12);
  // A placed child is not among its own placed siblings.
  EXPECT_EQ(DomaineCoursFreresPlacesDuCoursCourant(), S::Intervalle(5, 8));
  EXPECT_EQ(NombreSemainesCoursFreresDuCoursCourant(), 5);
  EXPECT_EQ(DomaineCoursFreresPlaces(f2), S::Intervalle(1, 4));
  EXPECT_EQ(DomaineCoursFreresPlaces(f3), S::Intervalle(1, 8));
  EXPECT_EQ(TRelationParenteCours::Liste(f2), (V{lienF2}));
  EXPECT_EQ(CoursCourant(), f1);
  EXPECT_EQ(RelationCourante(), lienF3);

  V vus;
  auto noter = [&](TBaseXiZK& ABase, void* AData) {
    vus.push_back(ABase.XiCours->Curseur()->NumeroCourant());
    EXPECT_EQ(ABase.XiRelationParenteCours->Curseur()->Contenu.NumeroCoursFils, vus.back());
    return vus.back() == *static_cast<uint32_t*>(AData);
  };
  uint32_t arret = 0;
  EXPECT_FALSE(PourCoursFreresDuCoursCourant(noter, &arret, true));
  EXPECT_EQ(vus, (V{f1, f2, f3}));
  vus.clear();
  arret = f2;
  EXPECT_TRUE(PourCoursFreresDuCoursCourant(noter, &arret, false));
  EXPECT_EQ(vus, (V{f2}));
  EXPECT_EQ(CoursCourant(), f1);
  EXPECT_EQ(RelationCourante(), lienF3);
}

TEST_F(ParenteCours, FilsSansLigneDeRelation) {
  Courant(orphelin);
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(), 0u);
  EXPECT_TRUE(DomaineCoursPereDuCoursCourant().EstVide());
  EXPECT_TRUE(DomaineCoursFreresPlacesDuCoursCourant().EstVide());
  EXPECT_EQ(NombreSemainesCoursFreresDuCoursCourant(), 0);
  EXPECT_FALSE(PourCoursFreresDuCoursCourant([](TBaseXiZK&, void*) { return true; }, nullptr, true));
  EXPECT_TRUE(TRelationParenteCours::Liste(orphelin).empty());
  EXPECT_EQ(CoursCourant(), orphelin);
}

TEST_F(ParenteCours, RelationsDuCoursEtCurseursRemisMemeSurException) {
  Courant(pere);
  p.Base->XiRelationParenteCours->Curseur()->Acceder(lienF2);
  V lignes;
  EXPECT_FALSE(PourRelationsParenteCoursCourant(
      [&](TBaseXiZK& ABase, void*) {
        lignes.push_back(ABase.XiRelationParenteCours->Curseur()->NumeroCourant());
        return false;
      },
      nullptr));
  EXPECT_EQ(lignes, (V{lienF1, lienF2, lienF3}));
  Courant(f3);
  lignes.clear();
  EXPECT_TRUE(PourRelationsParenteCoursCourant(
      [&](TBaseXiZK& ABase, void*) {
        lignes.push_back(ABase.XiRelationParenteCours->Curseur()->NumeroCourant());
        return true;
      },
      nullptr));
  EXPECT_EQ(lignes, (V{lienF3}));

  const auto lever = [](TBaseXiZK& ABase, void*) -> bool {
    ABase.XiCours->Curseur()->Acceder(1);
    ABase.XiRelationParenteCours->Curseur()->Acceder(1);
    throw std::runtime_error("rappel");
  };
  Courant(f2);
  p.Base->XiRelationParenteCours->Curseur()->Acceder(lienF3);
  EXPECT_THROW(PourCoursFreresDuCoursCourant(lever, nullptr, false), std::runtime_error);
  EXPECT_EQ(CoursCourant(), f2);
  EXPECT_EQ(RelationCourante(), lienF3);
  EXPECT_THROW(PourRelationsParenteCoursCourant(lever, nullptr), std::runtime_error);
  EXPECT_EQ(CoursCourant(), f2);
  EXPECT_EQ(RelationCourante(), lienF3);
}

}  // namespace
}  // namespace korvo::tests
