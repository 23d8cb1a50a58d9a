#include "tables/CustomXi.h"

#include <gtest/gtest.h>

#include "EnregistrementTest.h"
#include "tables/ErreursTables.h"

namespace korvo {
namespace {

using test::Rec;
using test::TRec;
using V = std::vector<uint32_t>;

class CustomXi : public ::testing::Test {
 protected:
  void Remplir(int n) {
    for (int i = 1; i <= n; ++i) ASSERT_EQ(xi.Creer(Rec(i)), static_cast<uint32_t>(i));
  }
  TCustomXi<TRec> xi;
};

TEST_F(CustomXi, ReutiliseLePlusPetitNumeroLibre) {
  Remplir(3);
  ASSERT_TRUE(xi.Supprimer(2));
  EXPECT_EQ(xi.Creer(Rec(20)), 2u);
  ASSERT_TRUE(xi.Supprimer(3));
  EXPECT_EQ(xi.Creer(Rec(30)), 3u);
  EXPECT_EQ(xi.Nombre(), 3u);
}

TEST_F(CustomXi, SupprimerLePlusHautRetireLesTrousAuDessus) {
  Remplir(5);
  xi.Supprimer(3);
  xi.Supprimer(5);
  EXPECT_EQ(xi.Trous().Items(), V{3});
  EXPECT_EQ(xi.Nombre(), 3u);
  EXPECT_EQ(xi.Borne(), 4u);
  xi.Supprimer(4);
  EXPECT_EQ(xi.Trous().Count(), 0);
  EXPECT_EQ(xi.Creer(Rec(9)), 3u);
  EXPECT_EQ(xi.Numeros().Items(), (V{1, 2, 3}));
}

TEST_F(CustomXi, ArticleExiste) {
  Remplir(3);
  xi.Supprimer(3);
  EXPECT_FALSE(xi.ArticleExiste(0));
  EXPECT_TRUE(xi.ArticleExiste(2));
  EXPECT_FALSE(xi.ArticleExiste(3));  // a stale entry past the highest number
  EXPECT_EQ(xi.ListeArticles().Count(), 3);
  EXPECT_FALSE(xi.ArticleExiste(4));
}

TEST_F(CustomXi, ArticleAbsentParComportement) {
  Remplir(1);
  EXPECT_EQ(xi.GetArticle(7), nullptr);
  EXPECT_THROW(xi.GetArticle(7, caException), EExceptionArticleInexistant);
  EXPECT_EQ(xi.GetArticle(7, caDefaut), xi.ArticleDefaut());
  EXPECT_EQ(xi.GetArticle(7, caDefaut)->Contenu, TRec{});
  TRec tampon = Rec(5, 5, true, "x");
  EXPECT_FALSE(xi.LireArticle(7, tampon));
  EXPECT_EQ(tampon, TRec{});
  EXPECT_TRUE(xi.LireArticle(1, tampon));
  EXPECT_EQ(tampon.Cle, 1);
  EXPECT_NO_THROW(xi.VerifierArticle(0, true));
  EXPECT_THROW(xi.VerifierArticle(0, false), EExceptionArticleInexistant);
  EXPECT_THROW(TCustomXi<TRec>::VerifierArticle(nullptr, 1, false), EExceptionArticleInexistant);
  try {
    xi.VerifierArticle(9, false);
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), "Article inexistant");
    EXPECT_EQ(e.Numero(), 9u);
  }
}

TEST_F(CustomXi, StatutsDesOperations) {
  Remplir(2);
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatCree);
  EXPECT_FALSE(xi.Modifier(9, Rec(1)));
  EXPECT_EQ(xi.EtatDerniereOperation(), -4);
  EXPECT_TRUE(xi.Modifier(1, Rec(11)));
  EXPECT_EQ(xi.EtatDerniereOperation(), 0);
  EXPECT_FALSE(xi.Supprimer(9));
  EXPECT_EQ(xi.EtatDerniereOperation(), -3);
  EXPECT_TRUE(xi.Supprimer(1));
  EXPECT_EQ(xi.EtatDerniereOperation(), 0);
}

TEST_F(CustomXi, RefusDesHooks) {
  Remplir(3);
  auto* hook = Creer<test::THookTest>(&xi).release();
  xi.Supprimer(2);
  hook->RefuserCreation = true;
  xi.InitTrans();
  EXPECT_EQ(xi.Creer(Rec(7)), 0u);
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatCreationRefusee);
  EXPECT_EQ(xi.HookRefusant(), hook);
  EXPECT_EQ(xi.Trous().Items(), V{2});  // no hole consumed
  EXPECT_EQ(xi.Nombre(), 2u);
  EXPECT_EQ(xi.DemarragesEnAttente(), 1);  // the transaction stays pending
  EXPECT_EQ(xi.Transaction(), nullptr);

  hook->RefuserModification = true;
  EXPECT_FALSE(xi.Modifier(1, Rec(8)));
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatModificationRefusee);
  EXPECT_EQ(xi.HookRefusant(), hook);

  // A refused deletion reports failure and leaves the article.
  hook->RefuserSuppression = true;
  EXPECT_FALSE(xi.Supprimer(1));
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatSuppressionRefusee);
  EXPECT_EQ(xi.HookRefusant(), hook);
  EXPECT_TRUE(xi.ArticleExiste(1));
  xi.Commit();
}

TEST_F(CustomXi, EnumerateurEtNumerosExistants) {
  Remplir(5);
  xi.Supprimer(2);
  xi.Supprimer(4);
  V vus;
  for (uint32_t n : xi) vus.push_back(n);
  EXPECT_EQ(vus, (V{1, 3, 5}));
  EXPECT_EQ(xi.NumerosExistants(test::Liste({5, 4, 1, 9, 0})).Items(), (V{5, 1}));
}

TEST_F(CustomXi, IndexCreationAvecBeaucoupDeTrous) {
  Remplir(60);
  for (uint32_t n : {3u, 7u, 8u, 15u, 22u, 23u, 30u, 41u, 42u, 50u}) xi.Supprimer(n);
  V attendus = xi.Numeros().Items();
  for (int32_t r = 1; r <= static_cast<int32_t>(xi.Nombre()); ++r) {
    EXPECT_EQ(xi.IndexCreation().NumeroDeRang(r), attendus[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(xi.IndexCreation().RangDeNumero(attendus[static_cast<size_t>(r - 1)]), r);
  }
  EXPECT_EQ(xi.IndexCreation().NumeroDeRang(0), 0u);
  EXPECT_EQ(xi.IndexCreation().NumeroDeRang(static_cast<int32_t>(xi.Nombre()) + 1), 0u);
  EXPECT_EQ(xi.IndexCreation().RangDeNumero(7), 0);
}

TEST_F(CustomXi, ViderHorsEtDansUneTransaction) {
  Remplir(4);
  xi.Supprimer(2);
  xi.InitTrans();
  xi.Vider();
  EXPECT_EQ(xi.Nombre(), 0u);
  EXPECT_EQ(xi.Creer(Rec(1)), 1u);
  xi.Rollback();
  EXPECT_EQ(xi.Numeros().Items(), (V{1, 3, 4}));
  EXPECT_EQ(xi.Contenu(3)->Cle, 3);
  xi.Vider();
  EXPECT_EQ(xi.Nombre(), 0u);
  EXPECT_EQ(xi.AllocateurArticles().NbBlocs(), 0);
}

// ---- Transactions ----

TEST_F(CustomXi, TransactionSansEcritureNeCoutePresqueRien) {
  auto* hook = Creer<test::THookTest>(&xi).release();
  xi.InitTrans();
  xi.Commit();
  EXPECT_EQ(xi.Transaction(), nullptr);
  EXPECT_EQ(hook->InitTransAppels, 0);
  EXPECT_EQ(hook->CommitAppels, 0);
}

TEST_F(CustomXi, DeuxDebutsUneEcritureCommitEcritureRollback) {
  Remplir(2);
  auto* hook = Creer<test::THookTest>(&xi).release();
  xi.InitTrans();
  xi.InitTrans();
  xi.Modifier(1, Rec(100));
  EXPECT_EQ(xi.Niveau(), 4);
  xi.Commit();
  EXPECT_EQ(xi.Niveau(), 4);  // the real level stands for the outer start now
  xi.Creer(Rec(3));
  xi.Rollback();
  EXPECT_EQ(xi.Transaction(), nullptr);
  EXPECT_EQ(xi.DemarragesEnAttente(), 0);
  EXPECT_EQ(xi.Numeros().Items(), (V{1, 2}));
  EXPECT_EQ(xi.Contenu(1)->Cle, 1);
  EXPECT_EQ(hook->InitTransAppels, 1);
  EXPECT_EQ(hook->RollbackAppels, 1);
}

TEST_F(CustomXi, CreeDansExterneModifieDansInterne) {
  xi.InitTrans();
  uint32_t a = xi.Creer(Rec(1));
  xi.InitTrans();
  xi.Modifier(a, Rec(2));
  xi.Commit();
  xi.Rollback();
  EXPECT_FALSE(xi.ArticleExiste(a));
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 0);
  EXPECT_EQ(xi.AllocateurBackups().NbElemsAlloues(), 0);
}

TEST_F(CustomXi, DeuxModificationsUneSeuleSauvegarde) {
  Remplir(1);
  xi.InitTrans();
  xi.Modifier(1, Rec(5));
  xi.Modifier(1, Rec(6));
  EXPECT_EQ(xi.Transaction()->Backups.size(), 1u);
  xi.Rollback();
  EXPECT_EQ(xi.Contenu(1)->Cle, 1);
  EXPECT_EQ(xi.AllocateurBackups().NbElemsAlloues(), 0);
}

TEST_F(CustomXi, SuppressionAnnuleeRendLeMemeArticle) {
  Remplir(3);
  const TArticleXi<TRec>* avant = xi.GetArticle(2);
  xi.InitTrans();
  xi.Supprimer(2);
  xi.Rollback();
  EXPECT_EQ(xi.GetArticle(2), avant);
  EXPECT_EQ(xi.Contenu(2)->Cle, 2);
  EXPECT_EQ(xi.Trous().Count(), 0);
}

TEST_F(CustomXi, CreeSupprimeValide) {
  Remplir(1);
  xi.InitTrans();
  uint32_t a = xi.Creer(Rec(2));
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 2);
  xi.Supprimer(a);
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 1);  // returned at the deletion
  EXPECT_TRUE(xi.Transaction()->Crees.empty());
  xi.Commit();
  EXPECT_EQ(xi.Creer(Rec(3)), a);
}

TEST_F(CustomXi, ModificationsImbriquees) {
  Remplir(2);
  xi.InitTrans();
  xi.Modifier(1, Rec(10));
  xi.InitTrans();
  xi.Modifier(1, Rec(11));
  xi.Modifier(2, Rec(20));
  xi.Commit();
  EXPECT_EQ(xi.AllocateurBackups().NbElemsAlloues(), 2);  // the inner copy of 1 went, the one of 2 moved out
  xi.Rollback();
  EXPECT_EQ(xi.Contenu(1)->Cle, 1);
  EXPECT_EQ(xi.Contenu(2)->Cle, 2);
  EXPECT_EQ(xi.AllocateurBackups().NbElemsAlloues(), 0);
}

TEST_F(CustomXi, TamponDesArticlesValides) {
  xi.InitTrans();
  uint32_t a = xi.Creer(Rec(1));
  EXPECT_EQ(xi.GetArticle(a)->Tampon, 5);
  xi.Commit();
  EXPECT_EQ(xi.GetArticle(a)->Tampon, -2);
  EXPECT_EQ(xi.Creer(Rec(2)), 2u);
  EXPECT_EQ(xi.GetArticle(2)->Tampon, 0);
}

TEST_F(CustomXi, DestructionAnnuleLesTransactionsOuvertes) {
  auto* table = new TCustomXi<TRec>();
  table->Creer(Rec(1, 0, false, "un texte assez long pour être alloué sur le tas"));
  table->InitTrans();
  table->Modifier(1, Rec(2, 0, false, "un autre texte assez long pour être alloué aussi"));
  table->InitTrans();
  table->Supprimer(1);
  table->Creer(Rec(3, 0, false, "encore un texte long, alloué sur le tas lui aussi"));
  delete table;  // the sanitizer checks that nothing leaks
}

// ---- Articles built in place ----

// A hook that raises on creation.
class THookQuiLeve : public test::THookTest {
 public:
  using test::THookTest::THookTest;
  bool AvantCreation(uint32_t, const TRec&) override { throw Exception("refus"); }
};

// The record filled in place is the article's own (same address), entered under the smallest free number with
// the hooks' say; a refusal, a hook that raises, an abandon, a second preparation, emptying the table and its
// destruction each free the pending article (the sanitizer checks the long texts).
TEST_F(CustomXi, ArticlePrepareEntreDansLaTableOuEstLibere) {
  const std::string texte = "un texte assez long pour être alloué sur le tas";
  Remplir(3);
  xi.Supprimer(2);
  TRec& prepare = xi.PreparerArticle();
  EXPECT_EQ(prepare, TRec{});
  EXPECT_EQ(xi.ArticlePrepare(), &prepare);
  EXPECT_EQ(xi.Nombre(), 2u);
  prepare = Rec(20, 0, false, texte);
  EXPECT_EQ(xi.CreerPrepare(), 2u);
  EXPECT_EQ(xi.ArticlePrepare(), nullptr);
  EXPECT_EQ(xi.Contenu(2), &prepare);
  EXPECT_EQ(xi.GetArticle(2)->Numero, 2u);
  EXPECT_EQ(xi.GetArticle(2)->Tampon, 0);
  EXPECT_EQ(xi.Contenu(2)->Nom, texte);
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatCree);
  EXPECT_EQ(xi.CreerPrepare(), 0u);  // nothing prepared
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 3);

  // Prepared again before it is entered: the same element, cleared.
  xi.PreparerArticle() = Rec(5, 0, false, texte);
  EXPECT_EQ(xi.PreparerArticle(), TRec{});
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 4);
  xi.AbandonnerPrepare();
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 3);

  auto* hook = Creer<test::THookTest>(&xi).release();
  hook->RefuserCreation = true;
  xi.InitTrans();
  xi.PreparerArticle() = Rec(7, 0, false, texte);
  EXPECT_EQ(xi.CreerPrepare(), 0u);
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatCreationRefusee);
  EXPECT_EQ(xi.HookRefusant(), hook);
  EXPECT_EQ(xi.ArticlePrepare(), nullptr);
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 3);
  EXPECT_EQ(xi.DemarragesEnAttente(), 1);  // the transaction stays pending
  hook->RefuserCreation = false;

  // In a transaction the article is a creation of the level: a rollback drops it.
  xi.PreparerArticle() = Rec(8, 0, false, texte);
  EXPECT_EQ(xi.CreerPrepare(), 4u);
  EXPECT_EQ(xi.GetArticle(4)->Tampon, 5);
  xi.Rollback();
  EXPECT_FALSE(xi.ArticleExiste(4));
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 3);

  auto* leve = Creer<THookQuiLeve>(&xi).release();
  xi.PreparerArticle() = Rec(9, 0, false, texte);
  EXPECT_THROW(xi.CreerPrepare(), Exception);
  EXPECT_EQ(xi.ArticlePrepare(), nullptr);
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 3);
  leve->Liberer();  // leaves the table's hooks

  xi.PreparerArticle() = Rec(10, 0, false, texte);
  xi.Vider();
  EXPECT_EQ(xi.ArticlePrepare(), nullptr);
  EXPECT_EQ(xi.AllocateurArticles().NbElemsAlloues(), 0);

  auto* table = new TCustomXi<TRec>();
  table->PreparerArticle() = Rec(11, 0, false, texte);
  delete table;
}

}  // namespace
}  // namespace korvo
