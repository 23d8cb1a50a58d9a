#include "tables/CollectionTransactionnelle.h"

#include <gtest/gtest.h>

#include <random>

#include "tables/ErreursTables.h"
#include "tables/ListeArbre.h"

namespace korvo {
namespace {

using V = std::vector<uint32_t>;

TEST(CollectionTransactionnelle, InsererAffecterSupprimerPuisRollback) {
  TListe_Transactionnelle l;
  l.Assign({1, 2, 3});
  l.InitTrans();
  l.Insert(0, 5);
  l.SetVal(0, 7);
  l.Delete(0);
  l.MovePos(0, 2);
  l.Append(9);
  l.Rollback();
  EXPECT_EQ(l.Items(), (V{1, 2, 3}));
  EXPECT_EQ(l.NbTrans(), 0);
}

TEST(CollectionTransactionnelle, ClearDansUneTransactionPuisRollback) {
  TListe_Transactionnelle l;
  l.Assign({4, 5, 6});
  l.InitTrans();
  l.Clear();
  EXPECT_EQ(l.Capacity(), 0);
  l.Append(1);
  l.Append(2);
  EXPECT_EQ(l.Journal()->NbOps(), 1u);  // only the full backup
  l.Rollback();
  EXPECT_EQ(l.Items(), (V{4, 5, 6}));
}

TEST(CollectionTransactionnelle, ClearInterneValideeRollbackExterne) {
  TListe_Transactionnelle l;
  l.Assign({1, 2});
  l.InitTrans();
  l.Append(3);
  l.InitTrans();
  l.Clear();
  l.Append(8);
  l.Commit();
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Append(9);
  l.Rollback();
  EXPECT_EQ(l.Items(), (V{1, 2}));
}

TEST(CollectionTransactionnelle, ClearDansLesDeuxNiveauxGardeLaSauvegardeExterne) {
  TListe_Transactionnelle l;
  l.Assign({1, 2});
  l.InitTrans();
  l.Clear();
  l.Append(3);
  l.InitTrans();
  l.Clear();
  EXPECT_EQ(l.Journal()->NbBackups(), 2);
  l.Append(4);
  l.Commit();
  EXPECT_EQ(l.Journal()->NbBackups(), 1);  // the outer level's older backup stays, the inner one is freed
  EXPECT_EQ(l.Items(), (V{4}));
  l.Rollback();
  EXPECT_EQ(l.Items(), (V{1, 2}));
}

TEST(CollectionTransactionnelle, CommitInterneRollbackExterne) {
  TEnsemble_Transactionnel e;
  e.AssignSorted({10, 20});
  e.InitTrans();
  e.Add(15);
  e.InitTrans();
  e.Remove(10);
  e.Add(30);
  e.Commit();
  EXPECT_EQ(e.Items(), (V{15, 20, 30}));
  e.Rollback();
  EXPECT_EQ(e.Items(), (V{10, 20}));
}

TEST(EnsembleTransactionnel, FindEtAssignSorted) {
  TEnsemble_Transactionnel e;
  e.AssignSorted({1, 3, 5, 7});
  EXPECT_EQ(e.Find(4), -5);
  EXPECT_EQ(e.Find(5), 2);
  e.AssignSorted({1, 1, 2});
  EXPECT_EQ(e.Items(), (V{1, 2}));
  EXPECT_THROW(e.AssignSorted({2, 1}), ERangeError);
  EXPECT_EQ(e.Count(), 0);
  EXPECT_TRUE(e.Add(0));
  EXPECT_FALSE(e.Add(0));
}

TEST(CollectionTransactionnelle, CroissanceEtClearHorsTransaction) {
  TListe_Transactionnelle l;
  l.Append(1);
  EXPECT_EQ(l.Capacity(), 20);
  for (uint32_t i = 0; i < 20; ++i) l.Append(i);
  EXPECT_EQ(l.Capacity(), 31);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacity(), 31);
  l.Grow(5);
  EXPECT_EQ(l.Capacity(), 5);
}

// The tree list behaves as a plain array, in and out of transactions.
TEST(ListeArbre, SuitUnTableauSousOperationsAleatoires) {
  std::mt19937 alea(1234);
  TListeArbre<uint32_t> arbre;
  std::vector<uint32_t> modele;
  std::vector<std::vector<uint32_t>> sauvegardes;
  for (int etape = 0; etape < 20000; ++etape) {
    uint32_t choix = alea() % 100;
    int32_t n = static_cast<int32_t>(modele.size());
    if (choix < 45 || n == 0) {
      int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n + 1));
      uint32_t v = alea();
      arbre.Insert(p, v);
      modele.insert(modele.begin() + p, v);
    } else if (choix < 75) {
      int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
      ASSERT_EQ(arbre.Delete(p), modele[static_cast<size_t>(p)]);
      modele.erase(modele.begin() + p);
    } else if (choix < 85) {
      int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
      int32_t q = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
      arbre.MovePos(p, q);
      uint32_t v = modele[static_cast<size_t>(p)];
      modele.erase(modele.begin() + p);
      modele.insert(modele.begin() + q, v);
    } else if (choix < 90) {
      int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
      arbre.SetVal(p, 7);
      modele[static_cast<size_t>(p)] = 7;
    } else if (choix < 94) {
      arbre.InitTrans();
      sauvegardes.push_back(modele);
    } else if (choix < 97 && !sauvegardes.empty()) {
      arbre.Commit();
      sauvegardes.pop_back();
    } else if (choix < 99 && !sauvegardes.empty()) {
      arbre.Rollback();
      modele = sauvegardes.back();
      sauvegardes.pop_back();
    } else if (alea() % 8 == 0) {
      arbre.Clear();
      modele.clear();
    }
    ASSERT_EQ(arbre.Count(), static_cast<int32_t>(modele.size()));
    if (!modele.empty()) {
      int32_t p = static_cast<int32_t>(alea() % modele.size());
      ASSERT_EQ(arbre.GetVal(p), modele[static_cast<size_t>(p)]);
    }
    if (etape % 500 == 0) {
      ASSERT_EQ(arbre.Items(), modele);
    }
  }
  ASSERT_EQ(arbre.Items(), modele);
}

TEST(ListeArbre, BorneInferieure) {
  TListeArbre<uint32_t> arbre;
  std::vector<uint32_t> valeurs;
  for (uint32_t i = 0; i < 5000; ++i) valeurs.push_back(i * 2);
  arbre.Assign(valeurs);
  for (uint32_t cle : {0u, 1u, 2u, 777u, 9998u, 9999u, 20000u})
    EXPECT_EQ(arbre.BorneInferieure([&](uint32_t v) { return v >= cle; }),
              std::lower_bound(valeurs.begin(), valeurs.end(), cle) - valeurs.begin());
}

// Both searches against std::lower_bound, on lists of one leaf to three levels whose nodes are filled unevenly
// by random insertions and deletions; the counting search also hands the value found when its leaf holds it.
TEST(ListeArbre, BorneInferieureParComptageCommeLaBissection) {
  std::mt19937 alea(7);
  for (uint32_t taille : {0u, 1u, 15u, 16u, 17u, 64u, 65u, 2000u, 20000u}) {
    TListeArbre<uint32_t> arbre;
    std::vector<uint32_t> modele;
    for (uint32_t i = 0; i < taille + taille / 4; ++i) {
      const uint32_t v = static_cast<uint32_t>(alea() % (4 * taille + 1));
      const auto p = std::lower_bound(modele.begin(), modele.end(), v) - modele.begin();
      arbre.Insert(static_cast<int32_t>(p), v);
      modele.insert(modele.begin() + p, v);
    }
    for (uint32_t i = 0; i < taille / 4 && !modele.empty(); ++i) {
      const auto p = static_cast<int32_t>(alea() % modele.size());
      arbre.Delete(p);
      modele.erase(modele.begin() + p);
    }
    ASSERT_EQ(arbre.Items(), modele);
    uint32_t avecValeur = 0;
    for (uint32_t essai = 0; essai < 300; ++essai) {
      const uint32_t cle = static_cast<uint32_t>(alea() % (4 * taille + 3));
      const auto attendu = static_cast<int32_t>(std::lower_bound(modele.begin(), modele.end(), cle) - modele.begin());
      const uint32_t* valeur = nullptr;
      ASSERT_EQ(arbre.BorneInferieureParComptage([cle](uint32_t v) { return v >= cle; }, &valeur), attendu)
          << "taille " << taille << ", clé " << cle;
      ASSERT_EQ(arbre.BorneInferieure([cle](uint32_t v) { return v >= cle; }), attendu);
      // No value only at the end of a leaf (the value, if any, is the first of the next one).
      if (valeur) {
        ASSERT_LT(attendu, arbre.Count());
        EXPECT_EQ(*valeur, modele[static_cast<size_t>(attendu)]);
        ++avecValeur;
      }
    }
    if (taille >= 64) EXPECT_GT(avecValeur, 200u) << "taille " << taille;
  }
}

}  // namespace
}  // namespace korvo
