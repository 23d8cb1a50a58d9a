#include "Librairies/LibrairiesKorvo/ObjetAffichage.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

KORVO_RS(ObjetAffichageTest, Cours, "Cours");
KORVO_RS(ObjetAffichageTest, CoursLong, "Liste des cours");

class TAffichageEssai : public TObjetAffichage {
  KORVO_CLASSE(TAffichageEssai, TObjetAffichage)
 public:
  using TObjetAffichage::TObjetAffichage;
  void Afficher() override {}
  TCollectionAffichage* Fils() { return CreerCollectionFils(); }
};

// A window (owner) holding two groups; the first group holds the tabs T1, T2, T3.
class ObjetAffichage : public testing::Test {
 protected:
  ObjetAffichage() {
    G1 = Creer<TAffichageEssai>(&Racine, "G1").release();
    G2 = Creer<TAffichageEssai>(&Racine, "G2").release();
    for (const char* id : {"T1", "T2", "T3"}) Onglets.push_back(Creer<TAffichageEssai>(G1->Fils(), id).release());
    for (TAffichageEssai* o : {G1, G2, Onglets[0], Onglets[1], Onglets[2]}) {
      o->SurSelection =
          TMethode<TEvenementSelectionObjetAffichage>(o, [this](TObjetAffichage* x, intptr_t, bool demande) {
            Journal.push_back("S:" + x->GetIdent() + (demande ? "*" : ""));
          });
      o->SurDeselection = TMethode<TEvenementDeselectionObjetAffichage>(
          o, [this](TObjetAffichage* x, intptr_t) { Journal.push_back("D:" + x->GetIdent()); });
    }
  }
  TObjet Fenetre;
  TCollectionAffichage Racine{&Fenetre};
  TAffichageEssai* G1;
  TAffichageEssai* G2;
  std::vector<TAffichageEssai*> Onglets;
  std::vector<std::string> Journal;
};

TEST_F(ObjetAffichage, IdentifiantsSansCasseEtAdresses) {
  auto cours = CreerProprio<TAffichageEssai>("COURS");
  TCollectionAffichage c(nullptr);
  EXPECT_EQ(c.Ajouter(cours.get()), 0);
  auto autre = CreerProprio<TAffichageEssai>("Cours");
  EXPECT_EQ(c.Ajouter(autre.get()), -1);
  EXPECT_EQ(c.Nombre(), 1);
  EXPECT_EQ(c.GetItemFromID("cours"), cours.get());
  EXPECT_EQ(c.GetItemFromIndex(1), nullptr);
  EXPECT_EQ(c.Supprimer(cours.get()), 0);
  EXPECT_EQ(cours->GetCollection(), nullptr);
  EXPECT_THROW(Creer<TAffichageEssai>("a.b").release(), EArgumentException);

  EXPECT_EQ(TCollectionAffichage::SplitAdresse(".a..b."), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(TCollectionAffichage::SplitAdresse("").empty());
  EXPECT_EQ(TCollectionAffichage::FabriqueAdresse("", "G1"), ".G1");
  EXPECT_EQ(TCollectionAffichage::FabriqueAdresse(".G1", "T2"), ".G1.T2");
  EXPECT_FALSE(TCollectionAffichage::IDValide("a.b"));
}

TEST_F(ObjetAffichage, ArbreEtPositions) {
  EXPECT_EQ(Onglets[1]->GetObjetParent(), G1);
  EXPECT_EQ(G1->GetObjetParent(), nullptr);  // the owner of the root collection is a window
  EXPECT_EQ(Onglets[1]->GetObjetRacine(), G1);
  EXPECT_EQ(Onglets[1]->GetObjetPremierNiveau(), Onglets[1]);
  EXPECT_EQ(G1->GetObjetPremierNiveau(), nullptr);
  TSetupObjetAffichage::SetVisible(Onglets[0], false);
  EXPECT_EQ(Onglets[2]->GetPosition(), 2);
  EXPECT_EQ(Onglets[2]->GetPositionVisible(), 1);
  EXPECT_EQ(G1->Fils()->NombreVisibles(), 2);
  EXPECT_FALSE(Onglets[0]->EstSelectionnable());
  TSetupObjetAffichage::SetActif(G1, false);
  EXPECT_FALSE(Onglets[1]->EstSelectionnable());

  Onglets[0]->SetLibelles(&ObjetAffichageTest_RS_Cours, nullptr, &ObjetAffichageTest_RS_CoursLong);
  EXPECT_EQ(Onglets[0]->GetLibelle(0), "Cours");
  EXPECT_EQ(Onglets[0]->GetLibelle(1), "");
  EXPECT_EQ(Onglets[0]->GetLibelle(2), "Liste des cours");
}

TEST_F(ObjetAffichage, SelectionAvecLesParents) {
  ASSERT_TRUE(Onglets[1]->Selectionner(true, 7));
  EXPECT_EQ(Journal, (std::vector<std::string>{"S:G1", "S:T2*"}));
  EXPECT_TRUE(G1->EstCourant());
  EXPECT_TRUE(Onglets[1]->EstCourant());
  Journal.clear();
  // Selecting the other group deselects the first and its current tab.
  ASSERT_TRUE(G2->Selectionner(false, 0));
  EXPECT_EQ(Journal, (std::vector<std::string>{"D:G1", "D:T2", "S:G2*"}));
  Journal.clear();
  // Selecting a group again selects its current tab below it.
  ASSERT_TRUE(G1->Selectionner(false, 0));
  EXPECT_EQ(Journal, (std::vector<std::string>{"D:G2", "S:G1*", "D:T2", "S:T2"}));
}

TEST_F(ObjetAffichage, UnRefusDuParentNeChangeRien) {
  ASSERT_TRUE(Onglets[0]->Selectionner(true, 0));
  G1->SurAvantSelection = TMethode<TEvenementAvantSelectionObjetAffichage>(
      G1, [](TObjetAffichage*, intptr_t, bool& accepter) { accepter = false; });
  Journal.clear();
  EXPECT_FALSE(Onglets[2]->Selectionner(true, 0));
  EXPECT_TRUE(Journal.empty());
  EXPECT_TRUE(Onglets[0]->EstCourant());
  EXPECT_TRUE(G1->EstCourant());
}

TEST_F(ObjetAffichage, UnOngletSansFilsVisibleDisparait) {
  for (TAffichageEssai* o : Onglets)
    o->SurUpdate = TMethode<TEvenementUpdateObjetAffichage>(
        o, [](TObjet*, TObjetAffichage*, TypeEtatObjetAffichage& etat) { etat.Visible = false; });
  TypeChangementsUpdateCollectionAffichage changements;
  Racine.Update(nullptr, changements);
  EXPECT_TRUE(changements.Contient(CUCA_Structure));
  EXPECT_FALSE(changements.Contient(CUCA_Libelles));
  EXPECT_FALSE(G1->GetVisible());
  EXPECT_TRUE(G2->GetVisible());
  Racine.Update(nullptr, changements);
  EXPECT_TRUE(changements.EstVide());  // nothing changed the second time
}

TEST_F(ObjetAffichage, LeCourantInactifCedeSaPlace) {
  ASSERT_TRUE(Onglets[0]->Selectionner(true, 0));
  TSetupObjetAffichage::SetVisible(Onglets[1], false);
  Onglets[0]->SurUpdate = TMethode<TEvenementUpdateObjetAffichage>(
      Onglets[0], [](TObjet*, TObjetAffichage* o, TypeEtatObjetAffichage& etat) {
        etat.Actif = false;
        o->SetLibelle(0, "Nouveau");
      });
  Onglets[1]->SurUpdate = TMethode<TEvenementUpdateObjetAffichage>(
      Onglets[1], [](TObjet*, TObjetAffichage*, TypeEtatObjetAffichage& etat) { etat.Visible = false; });
  TypeChangementsUpdateCollectionAffichage changements;
  Racine.Update(nullptr, changements);
  EXPECT_TRUE(changements.Contient(CUCA_Structure));
  EXPECT_TRUE(changements.Contient(CUCA_Libelles));
  EXPECT_TRUE(Onglets[2]->EstCourant());
}

TEST_F(ObjetAffichage, SuivantSelectionnableRemonteLArbre) {
  TSetupObjetAffichage::SetActif(Onglets[1], false);
  TSetupObjetAffichage::SetActif(Onglets[2], false);
  EXPECT_EQ(Onglets[1]->GetSuivantSelectionnable(true), Onglets[0]);
  TSetupObjetAffichage::SetActif(Onglets[0], false);
  // No other tab of the group: the search goes up to the groups.
  EXPECT_EQ(Onglets[1]->GetSuivantSelectionnable(false), G2);
}

}  // namespace
}  // namespace korvo
