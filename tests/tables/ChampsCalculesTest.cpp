#include <gtest/gtest.h>

#include "EnregistrementTest.h"
#include "tables/ChampTri.h"
#include "tables/EnsembleNumerosArticles.h"
#include "tables/ObjetTransactionnel.h"

namespace korvo {
namespace {

using test::Rec;
using test::TRec;
using V = std::vector<uint32_t>;

struct TNoeud {
  int32_t Nom = 0;
  uint32_t Parent = 0;
  int32_t Ordre = 0;
  bool Marque = false;
};

// Counts the modifications the table receives.
class TCompteurModifs : public THookXi<TNoeud> {
 public:
  using THookXi<TNoeud>::THookXi;
  int Modifications = 0;
  void ApresModification(uint32_t) override { ++Modifications; }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Commit(TObjetTransHook*) override {}
  void Rollback(TObjetTransHook*) override {}
};

TComparaisonXi<TNoeud> ParNom() {
  return TComparaisonXi<TNoeud>::De([](const TNoeud& a, const TNoeud& b) { return test::Signe(a.Nom - b.Nom); });
}

TEST(ChampTri, ParentsAvantDescendantsEtFreresParNom) {
  TCustomXi<TNoeud> xi;
  xi.Creer({50, 0});  // 1
  xi.Creer({20, 1});  // 2: child of 1
  xi.Creer({10, 0});  // 3
  xi.Creer({5, 1});   // 4: child of 1
  xi.Creer({1, 2});   // 5: child of 2
  auto* compteur = Creer<TCompteurModifs>(&xi).release();
  TRef<IChampTri> tri = CreerChampTriAvecParente(&xi, &TNoeud::Ordre, &TNoeud::Parent, ParNom());
  tri->Recalculer();
  // 3 (10), 1 (50), then 1's children 4 (5) and 2 (20), and 2's child 5.
  std::vector<std::pair<uint32_t, int32_t>> attendu{{3, 1}, {1, 2}, {4, 3}, {2, 4}, {5, 5}};
  for (auto [n, ordre] : attendu) EXPECT_EQ(xi.Contenu(n)->Ordre, ordre) << n;
  compteur->Modifications = 0;
  tri->Recalculer();  // already in order: nothing is modified
  EXPECT_EQ(compteur->Modifications, 0);
}

TEST(CalculChampBool, LeParentEstMisAJourAvantLEnfant) {
  TCustomXi<TNoeud> xi;
  xi.Creer({1, 2});  // 1: child of 2
  xi.Creer({7, 0});  // 2
  xi.Creer({3, 0});  // 3
  std::vector<uint32_t> ordre;
  TRef<IMajChampBool> calcul = CreerCalculChampBoolAvecParente(&xi, &TNoeud::Marque, &TNoeud::Parent, [&](uint32_t n) {
    ordre.push_back(n);
    const TNoeud* c = xi.Contenu(n);
    return c->Nom > 5 || (c->Parent != 0 && xi.Contenu(c->Parent)->Marque);
  });
  calcul->Recalculer();
  EXPECT_EQ(ordre, (V{2, 1, 3}));
  EXPECT_TRUE(xi.Contenu(1)->Marque);  // read its parent's new value
  EXPECT_TRUE(xi.Contenu(2)->Marque);
  EXPECT_FALSE(xi.Contenu(3)->Marque);
}

TEST(EnsembleNumerosArticles, SuitLesSuppressionsEtLesTransactions) {
  TCustomXi<TRec> xi;
  for (int i = 0; i < 4; ++i) xi.Creer(Rec(i));
  auto* e = TEnsembleNumerosArticles<TRec>::Creer(&xi);
  e->Add(2);
  e->Add(3);
  xi.InitTrans();
  xi.Supprimer(2);
  EXPECT_EQ(e->Items(), V{3});
  xi.Rollback();
  EXPECT_EQ(e->Items(), (V{2, 3}));
  EXPECT_EQ(xi.Hooks().size(), 1u);
  delete e;  // takes its hook with it
  EXPECT_TRUE(xi.Hooks().empty());
  TEnsembleNumerosArticles<TRec>::Creer(&xi)->Add(1);  // freed with the table
}

TEST(IndexCouvrantChamps, UniqueDAbordPuisLePremierNonUnique) {
  TCustomXi<TRec> xi;
  auto* filtre = TIndexComparaison_<TRec>::CreerFiltre(&xi, test::ParCleGroupe(), true, &TRec::Actif);
  auto* nonUnique = TIndexComparaison_<TRec>::Creer(&xi, test::ParGroupe(), false, {"Groupe", "Cle"});
  auto* unique = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true, {"Cle", "!Groupe"});
  (void)filtre;
  EXPECT_EQ(IndexCouvrantChamps(&xi, {"groupe", "cle"}), unique);
  EXPECT_EQ(IndexCouvrantChamps(&xi, {"Groupe"}), nonUnique);
  EXPECT_EQ(IndexCouvrantChamps(&xi, {"Nom"}), nullptr);
  EXPECT_EQ(CreerIndexReferencement(&xi, test::ParGroupe())->ToString(),
            "IndexReferencement : TIndexComparaisonInterne_ Groupe");
}

class TCompteurTransactionnel : public TObjetTransactionnel {
 public:
  int32_t Valeur = 0;
  void Ecrire(int32_t v) {
    AvantEcriture();
    Valeur = v;
  }

 protected:
  std::unique_ptr<TObjetTransactionnel> Cloner() const override {
    auto c = std::make_unique<TCompteurTransactionnel>();
    c->Valeur = Valeur;
    return c;
  }
  void CopierEtat(const TObjetTransactionnel& cliche) override {
    Valeur = static_cast<const TCompteurTransactionnel&>(cliche).Valeur;
  }
};

TEST(ObjetTransactionnel, DeuxDebutsEcritureCommitEcritureRollback) {
  TCollectionSingletonsTransactionnels singletons;
  auto* c = singletons.Obtenir<TObjetTransactionnel>([] { return new TCompteurTransactionnel; });
  auto* compteur = static_cast<TCompteurTransactionnel*>(c);
  compteur->Ecrire(1);
  singletons.InitTransaction();
  singletons.InitTransaction();
  compteur->Ecrire(2);
  singletons.Commit();
  compteur->Ecrire(3);
  singletons.Rollback();
  EXPECT_EQ(compteur->Valeur, 1);
  EXPECT_EQ(compteur->Cliche(), nullptr);
  EXPECT_EQ(compteur->DemarragesEnAttente(), 0);
  singletons.InitTransaction();
  compteur->Ecrire(4);
  singletons.Commit();
  EXPECT_EQ(compteur->Valeur, 4);
}

}  // namespace
}  // namespace korvo
