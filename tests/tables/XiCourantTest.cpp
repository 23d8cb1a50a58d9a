#include "tables/XiCourant.h"

#include <gtest/gtest.h>

#include <thread>

#include "EnregistrementTest.h"

namespace korvo {
namespace {

using test::Rec;
using test::TRec;

class XiCourant : public ::testing::Test {
 protected:
  void SetUp() override {
    index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
    for (int c : {30, 10, 20}) xi.Creer(Rec(c, 0, false, "article " + std::to_string(c)));
    cur = xi.Curseur();
  }
  TXiCourant<TRec> xi;
  TIndexComparaison_<TRec>* index;
  TGestionCourant_<TRec>* cur;
};

TEST_F(XiCourant, AccederAZeroVideLaFenetre) {
  cur->Contenu = Rec(5, 5, true, "x");
  EXPECT_FALSE(cur->Acceder(0));
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatNonTrouve);
  EXPECT_EQ(cur->Contenu, TRec{});
  EXPECT_TRUE(cur->Acceder(2));
  EXPECT_EQ(cur->Contenu.Cle, 10);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatTrouve);
}

TEST_F(XiCourant, ParcoursDeLIndex) {
  ASSERT_TRUE(cur->AccederAuPremier(index));
  EXPECT_EQ(cur->NumeroCourant(), 2u);
  ASSERT_TRUE(cur->Avancer(index));
  EXPECT_EQ(cur->NumeroCourant(), 3u);
  ASSERT_TRUE(cur->Avancer(index));
  EXPECT_EQ(cur->NumeroCourant(), 1u);
  EXPECT_FALSE(cur->Avancer(index));
  ASSERT_TRUE(cur->AccederAuDernier(index));
  EXPECT_EQ(cur->Contenu.Cle, 30);
  ASSERT_TRUE(cur->Reculer(index));
  EXPECT_EQ(cur->Contenu.Cle, 20);
  ASSERT_TRUE(cur->AccederAuPremier(index));
  EXPECT_FALSE(cur->Reculer(index));  // from the first entry: nothing
}

TEST_F(XiCourant, ReculerDepuisUnArticleHorsIndexVaAuRangDuNombre) {
  auto* filtre = TIndexComparaison_<TRec>::CreerFiltre(&xi, test::ParCleGroupe(), false, &TRec::Actif);
  xi.Creer(Rec(1, 0, true));
  xi.Creer(Rec(2, 0, true));
  cur->Acceder(1);                     // not in the filtered index
  EXPECT_FALSE(cur->Reculer(filtre));  // rank 5 = the table's count, past the index's two entries
  ASSERT_TRUE(cur->Acceder(1));
  ASSERT_TRUE(cur->Avancer(filtre));  // rank 1
  EXPECT_EQ(cur->Contenu.Cle, 1);
}

TEST_F(XiCourant, ChercherEntreDeuxClesEtApresLaDerniere) {
  cur->Contenu = Rec(20);
  EXPECT_EQ(cur->Chercher(index), 2);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatTrouve);
  cur->Contenu = Rec(15);
  EXPECT_EQ(cur->Chercher(index), 2);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatTrouveCleDifferente);
  EXPECT_EQ(cur->Contenu.Cle, 20);
  cur->Contenu = Rec(99);
  EXPECT_EQ(cur->Chercher(index), 4);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatNonTrouve);
  EXPECT_EQ(cur->NumeroCourant(), 0u);
}

TEST_F(XiCourant, LaFenetreSuitLesChangements) {
  cur->Acceder(3);
  xi.Modifier(3, Rec(25, 0, false, "changé"));
  EXPECT_EQ(cur->Contenu.Nom, "changé");
  EXPECT_EQ(cur->IndexCourant(), nullptr);
  xi.InitTrans();
  xi.Modifier(3, Rec(26));
  xi.Rollback();
  EXPECT_EQ(cur->Contenu.Cle, 25);  // the window holds the restored record
  xi.Supprimer(3);
  EXPECT_EQ(cur->NumeroCourant(), 0u);
  EXPECT_EQ(cur->Contenu, TRec{});
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatSupprime);
  cur->Acceder(1);
  xi.Vider();
  EXPECT_EQ(cur->NumeroCourant(), 0u);
}

TEST_F(XiCourant, SauverRestaurer) {
  EXPECT_FALSE(cur->Restaurer());
  cur->Acceder(2);
  cur->Sauver();
  cur->Acceder(1);
  ASSERT_TRUE(cur->Restaurer());
  EXPECT_EQ(cur->Contenu.Cle, 10);
  cur->Sauver();
  xi.Supprimer(2);
  EXPECT_FALSE(cur->Restaurer());
  EXPECT_EQ(cur->Contenu, TRec{});
  TypePile pile;
  for (uint32_t i = 0; i < 11; ++i) pile.Add(i);
  EXPECT_EQ(pile.Capacite(), 16);
  EXPECT_EQ(pile.Remove(), 10u);
}

TEST_F(XiCourant, CreerEtAccederEtAnnulerModifications) {
  cur->Contenu = Rec(40);
  uint32_t n = cur->CreerEtAcceder();
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatCree);
  cur->Contenu = Rec(10);
  EXPECT_EQ(cur->CreerEtAcceder(), 0u);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatCreationRefusee);
  EXPECT_EQ(cur->NumeroCourant(), 4u);
  EXPECT_TRUE(cur->NonModifie());  // the check is off by default
  OptionsLibrairies().xi.verifximodifie = true;
  EXPECT_FALSE(cur->NonModifie());
  EXPECT_TRUE(cur->AnnulerModifications());
  EXPECT_TRUE(cur->NonModifie());
  OptionsLibrairies().xi.verifximodifie = false;
  EXPECT_EQ(cur->Contenu.Cle, 40);
}

TEST_F(XiCourant, StatutParThread) {
  cur->Acceder(9);
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatNonTrouve);
  xi.Creer(Rec(50));
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatCree);
  int32_t autre = 99;
  std::thread([&] { autre = EtatDerniereOperationXi(); }).join();
  EXPECT_EQ(autre, 0);
  std::thread([&] { DefinirEtatDerniereOperationXi(-5); }).join();
  EXPECT_EQ(EtatDerniereOperationXi(), XiEtatCree);
}

}  // namespace
}  // namespace korvo
