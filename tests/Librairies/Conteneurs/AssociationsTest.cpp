// Associations: null values, slot reuse, relations without unique keys, the value index, owned objects and
// the week-set values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Associations.h"

namespace korvo {
namespace {

template <class A>
TRef<IAvecConteneur> Tenir(A* a) {
  return TRef<IAvecConteneur>(static_cast<IAvecConteneur*>(a));
}

TEST(AssociationsTest, ValeurNulleJamaisStockeeEtEmplacementReutilise) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u);
  auto tenue = Tenir(a);
  a->SetValeur(3, 0);
  EXPECT_EQ(a->Count(), 0);
  a->SetValeur(1, 5);
  EXPECT_TRUE(a->ContientCle(1));
  a->SetValeur(1, 0);
  EXPECT_FALSE(a->ContientCle(1));
  EXPECT_EQ(a->Count(), 0);
  a->SetValeur(2, 7);
  EXPECT_EQ(a->EmplacementsUtilises(), 1);
  EXPECT_EQ(a->GetValeur(2), 7u);
  EXPECT_EQ(a->GetValeur(9), 0u);
}

TEST(AssociationsTest, RelationSansClesUniques) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false, false, true);
  auto tenue = Tenir(a);
  a->SetAssocies(2, 5, true);
  a->SetAssocies(1, 20, true);
  a->SetAssocies(1, 10, true);
  a->SetAssocies(1, 10, true);  // stored once
  a->SetAssocies(3, 4, false);  // absent: nothing
  EXPECT_EQ(a->Count(), 3);
  EXPECT_EQ(a->NombreCles(), 2);
  uint32_t k = 0, v = 0;
  ASSERT_TRUE(a->PremiereCle(k));
  EXPECT_EQ(k, 1u);
  ASSERT_TRUE(a->CleSuivante(k));
  EXPECT_EQ(k, 2u);
  EXPECT_FALSE(a->CleSuivante(k));
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (bool ok = a->Premier(k, v); ok; ok = a->Suivant(k, v)) paires.emplace_back(k, v);
  EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 10}, {1, 20}, {2, 5}}));
  std::vector<uint32_t> valeurs;
  for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{5, 10, 20}));
  EXPECT_EQ(a->GetValeur(1), 10u);
  EXPECT_TRUE(a->GetAssocies(1, 20));
  a->SetAssocies(1, 0, true);  // the null value removes the whole key
  EXPECT_FALSE(a->ContientCle(1));
  EXPECT_EQ(a->Count(), 1);
}

TEST(AssociationsTest, SuppressionsMarquees) {
  auto* a = Creer<TAssociationStringCardinal>(0u);
  auto tenue = Tenir(a);
  a->SetValeur("b", 2);
  a->SetValeur("a", 1);
  a->SetValeur("c", 3);
  a->MarquerPourSuppression("a", 1);
  a->MarquerPourSuppression("b", 9);  // not stored
  a->MarquerPourSuppression("c", 0);  // the whole key
  EXPECT_EQ(a->Count(), 3);
  EXPECT_EQ(a->SupprimerMarques(), 2);
  EXPECT_EQ(a->GetValeur("b"), 2u);
  EXPECT_EQ(a->Count(), 1);
}

// A string association's value index follows every change of value.
TEST(AssociationsTest, RechercheInverseSuitChaqueChangement) {
  auto* a = Creer<TAssociationStringCardinal>(0u);
  auto tenue = Tenir(a);
  auto valeurs = [&] {
    std::vector<uint32_t> v;
    uint32_t x;
    for (bool ok = a->PremiereValeur(x); ok; ok = a->ValeurSuivante(x)) v.push_back(x);
    return v;
  };
  a->SetValeur("x", 30);
  a->SetValeur("y", 10);
  a->SetValeur("z", 20);
  EXPECT_EQ(valeurs(), (std::vector<uint32_t>{10, 20, 30}));
  a->SetValeur("y", 40);
  EXPECT_EQ(valeurs(), (std::vector<uint32_t>{20, 30, 40}));
  a->SetValeur("z", 0);
  EXPECT_EQ(valeurs(), (std::vector<uint32_t>{30, 40}));
  a->SetValeur("w", 30);
  EXPECT_EQ(valeurs(), (std::vector<uint32_t>{30, 40}));
  a->Vider();
  EXPECT_EQ(valeurs(), (std::vector<uint32_t>{}));
}

struct TObjetCompte : TObjet {
  explicit TObjetCompte(int* liberations) : FLiberations(liberations) {}
  ~TObjetCompte() override { ++*FLiberations; }
  int* FLiberations;
};

TEST(AssociationsTest, ObjetPossedeLibereAvecSaDerniereCleSeulement) {
  for (bool indexValeurs : {true, false}) {
    int liberations = 0;
    auto* a = Creer<TAssociationCardinalObjet>(true, indexValeurs);
    auto tenue = Tenir(a);
    auto* objet = new TObjetCompte(&liberations);
    a->SetValeur(1, objet);
    a->SetValeur(2, objet);
    a->SupprimerCle(1);
    EXPECT_EQ(liberations, 0) << indexValeurs;
    a->SupprimerCle(2);
    EXPECT_EQ(liberations, 1) << indexValeurs;

    // Replacing an object does not free the one it replaces; emptying frees each object once.
    auto* premier = new TObjetCompte(&liberations);
    auto* second = new TObjetCompte(&liberations);
    a->SetValeur(3, premier);
    a->SetValeur(3, second);
    a->SetValeur(4, second);
    EXPECT_EQ(liberations, 1);
    a->Vider();
    EXPECT_EQ(liberations, 2);
    delete premier;
  }
}

TEST(AssociationsTest, ObjetsPossedesLibresALaDestruction) {
  int liberations = 0;
  {
    auto* a = Creer<TAssociationStringObject>(true, true);
    auto tenue = Tenir(a);
    a->SetValeur("un", new TObjetCompte(&liberations));
    a->SetValeur("deux", new TObjetCompte(&liberations));
  }
  EXPECT_EQ(liberations, 2);
}

TEST(AssociationsTest, ClassesEtObjets) {
  auto* a = Creer<TAssociationClasseClasse>();
  auto tenue = Tenir(a);
  EXPECT_EQ(a->GetValeur(TObjetInterfacable::ClasseStatique()), TObjet::ClasseStatique());
  a->SetValeur(TObjetInterfacable::ClasseStatique(), TAssociationClasseClasse::ClasseStatique());
  EXPECT_EQ(a->GetValeur(TObjetInterfacable::ClasseStatique()), TAssociationClasseClasse::ClasseStatique());
  EXPECT_EQ(a->NomClasse(), "TAssociationClasseClasse");
  EXPECT_TRUE(a->Est<TAssociationClasseClasse_BASE>());
}

}  // namespace
}  // namespace korvo
