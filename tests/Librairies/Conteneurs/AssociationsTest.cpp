// Associations: null values, slot reuse, relations without unique keys, the value index, owned objects and
// the week-set values.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/AssociationStringDouble.h"
#include "Librairies/Conteneurs/Associations.h"

namespace korvo {
namespace {

template <class A>
TRef<IAvecConteneur> Tenir(A* a) {
  return TRef<IAvecConteneur>(static_cast<IAvecConteneur*>(a));
}

TEST(AssociationsTest, ValeurNulleJamaisStockeeEtEmplacementReutilise) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u).release();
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
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false, false, true).release();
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
  auto* a = Creer<TAssociationStringCardinal>(0u).release();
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
  auto* a = Creer<TAssociationStringCardinal>(0u).release();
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

// Thousands of random changes against a model, across the indexes' blocks as they fill, split, drain and merge:
// unique keys or not, with or without the value index; pairs in order, keys, values, lookups and slot reuse.
TEST(AssociationsTest, SuitUnModeleAuFilDesBlocs) {
  using TModele = std::multiset<std::pair<uint32_t, uint32_t>>;
  for (const bool unique : {true, false})
    for (const bool indexValeurs : {true, false}) {
      SCOPED_TRACE(testing::Message() << "unique " << unique << ", value index " << indexValeurs);
      auto* a = Creer<TAssociationCardinalCardinal>(0u, unique, false, indexValeurs).release();
      auto tenue = Tenir(a);
      TModele modele;
      int32_t pic = 0;
      std::mt19937 gen(7);
      const auto verifier = [&] {
        ASSERT_EQ(a->Count(), static_cast<int32_t>(modele.size()));
        EXPECT_EQ(a->EmplacementsUtilises(), pic) << "holes are reused before new slots";
        std::vector<std::pair<uint32_t, uint32_t>> paires;
        uint32_t k = 0, v = 0;
        for (bool ok = a->Premier(k, v); ok; ok = a->Suivant(k, v)) paires.emplace_back(k, v);
        ASSERT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>(modele.begin(), modele.end())));
        std::vector<uint32_t> cles, clesModele;
        for (bool ok = a->PremiereCle(k); ok; ok = a->CleSuivante(k)) cles.push_back(k);
        for (const auto& [cle, valeur] : modele)
          if (clesModele.empty() || clesModele.back() != cle) clesModele.push_back(cle);
        EXPECT_EQ(cles, clesModele);
        EXPECT_EQ(a->NombreCles(), unique ? a->Count() : static_cast<int32_t>(clesModele.size()));
        std::set<uint32_t> valeursModele;
        for (const auto& paire : modele) valeursModele.insert(paire.second);
        std::vector<uint32_t> valeurs;
        for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.push_back(v);
        if (indexValeurs) {
          EXPECT_EQ(valeurs, std::vector<uint32_t>(valeursModele.begin(), valeursModele.end()));
        } else {
          EXPECT_TRUE(valeurs.empty());
        }
      };
      // Grows to a few thousand associations, drains to a few, grows again.
      for (const auto& [operations, ajouts] : {std::pair{6000, 85u}, std::pair{7000, 20u}, std::pair{3000, 80u}}) {
        for (int i = 0; i < operations; ++i) {
          const uint32_t cle = gen() % 4000, valeur = 1 + gen() % 40, tirage = gen() % 100;
          const auto premiere = modele.lower_bound({cle, 0});
          const bool presente = premiere != modele.end() && premiere->first == cle;
          if (tirage < ajouts && (unique || tirage % 2 == 0)) {
            a->SetValeur(cle, valeur);
            if (!presente) {
              modele.insert({cle, valeur});
            } else if (premiere->second != valeur) {
              modele.erase(premiere);
              modele.insert({cle, valeur});
            }
          } else if (tirage < ajouts) {
            a->SetAssocies(cle, valeur, true);
            if (modele.find({cle, valeur}) == modele.end()) modele.insert({cle, valeur});
          } else if (tirage % 3 == 0) {
            size_t n = 0;
            for (auto it = premiere; it != modele.end() && it->first == cle; ++n) it = modele.erase(it);
            EXPECT_EQ(a->SupprimerCle(cle), static_cast<int32_t>(n));
          } else if (tirage % 3 == 1 && presente) {
            const uint32_t tenue = premiere->second;
            a->SetAssocies(cle, tenue, false);
            modele.erase(premiere);
          } else {
            a->SetValeur(cle, 0);
            if (presente) modele.erase(premiere);
          }
          pic = std::max(pic, static_cast<int32_t>(modele.size()));
          const auto cherchee = modele.lower_bound({cle, 0});
          EXPECT_EQ(a->GetValeur(cle), cherchee != modele.end() && cherchee->first == cle ? cherchee->second : 0u);
          EXPECT_EQ(a->GetAssocies(cle, valeur), modele.find({cle, valeur}) != modele.end());
          if (i % 500 == 0) {
            ASSERT_NO_FATAL_FAILURE(verifier());
          }
        }
        ASSERT_NO_FATAL_FAILURE(verifier());
      }
      a->Vider();
      modele.clear();
      pic = 0;
      ASSERT_NO_FATAL_FAILURE(verifier());
    }
}

struct TObjetCompte : TObjet {
  explicit TObjetCompte(int* liberations) : FLiberations(liberations) {}
  ~TObjetCompte() override { ++*FLiberations; }
  int* FLiberations;
};

TEST(AssociationsTest, ObjetPossedeLibereAvecSaDerniereCleSeulement) {
  for (bool indexValeurs : {true, false}) {
    int liberations = 0;
    auto* a = Creer<TAssociationCardinalObjet>(true, indexValeurs).release();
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
    auto* a = Creer<TAssociationStringObject>(true, true).release();
    auto tenue = Tenir(a);
    a->SetValeur("un", new TObjetCompte(&liberations));
    a->SetValeur("deux", new TObjetCompte(&liberations));
  }
  EXPECT_EQ(liberations, 2);
}

TEST(AssociationsTest, ClassesEtObjets) {
  auto* a = Creer<TAssociationClasseClasse>().release();
  auto tenue = Tenir(a);
  EXPECT_EQ(a->GetValeur(TObjetInterfacable::ClasseStatique()), TObjet::ClasseStatique());
  a->SetValeur(TObjetInterfacable::ClasseStatique(), TAssociationClasseClasse::ClasseStatique());
  EXPECT_EQ(a->GetValeur(TObjetInterfacable::ClasseStatique()), TAssociationClasseClasse::ClasseStatique());
  EXPECT_EQ(a->NomClasse(), "TAssociationClasseClasse");
  EXPECT_TRUE(a->Est<TAssociationClasseClasse_BASE>());
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

// Counts the values released.
class TAssociationStringDoubleCompte : public TAssociationStringDouble {
 public:
  using TAssociationStringDouble::TAssociationStringDouble;
  ~TAssociationStringDoubleCompte() override { Vider(); }
  std::vector<double> Liberees;

 protected:
  void LibererValeur(double& AValeur) override { Liberees.push_back(AValeur); }
};

TEST(AssociationsTest, StringDoubleDefautJamaisStocke) {
  auto* a = Creer<TAssociationStringDouble>(true, false, false).release();
  auto tenue = Tenir(a);
  EXPECT_EQ(a->GetValeur("x"), -1.0);
  a->SetValeur("x", -1.0);
  EXPECT_FALSE(a->Existe("x"));
  a->SetValeur("Variable", 0.5);
  a->SetValeur("variable", 0.25);  // keys are exact
  EXPECT_EQ(a->GetValeur("Variable"), 0.5);
  EXPECT_EQ(a->GetValeur("variable"), 0.25);
  a->SetValeur("Variable", 0.75);
  EXPECT_EQ(a->Count(), 2);
  a->SetValeur("Variable", -1.0);
  EXPECT_FALSE(a->Existe("Variable"));
  EXPECT_TRUE(a->Existe("variable"));
  EXPECT_EQ(a->Count(), 1);
}

TEST(AssociationsTest, StringDoublePlusieursValeursIndexEtLiberation) {
  auto* a = Creer<TAssociationStringDoubleCompte>(false, true, true).release();
  {
    auto tenue = Tenir(a);
    a->SetAssocies("k", 2.0, true);
    a->SetAssocies("k", 1.0, true);
    a->SetAssocies("j", 3.0, true);
    EXPECT_TRUE(a->GetAssocies("k", 2.0));
    EXPECT_FALSE(a->GetAssocies("j", 2.0));
    std::vector<double> valeurs;
    double v = 0;
    for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<double>{1.0, 2.0, 3.0}));
    a->SetAssocies("k", 2.0, false);
    EXPECT_EQ(a->Liberees, (std::vector<double>{2.0}));
    a->SetAssocies("k", -1.0, true);  // the default removes every value of the key
    EXPECT_EQ(a->Liberees, (std::vector<double>{2.0, 1.0}));
    EXPECT_EQ(a->Count(), 1);
    a->Liberees.clear();
    a->Vider();
    EXPECT_EQ(a->Liberees, (std::vector<double>{3.0}));
    a->SetAssocies("z", 4.0, true);
    a->Liberees.clear();
  }
}

}  // namespace
}  // namespace korvo
