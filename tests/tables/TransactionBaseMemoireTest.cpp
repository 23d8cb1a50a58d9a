#include "tables/TransactionBaseMemoire.h"

#include <gtest/gtest.h>

#include "BaseTransTest.h"

namespace korvo {
namespace {

using namespace test;

class TInfoEssai : public TInfosTransactionSupplementaire {
 public:
  TInfoEssai(std::string nom, std::string* journal)
      : TInfosTransactionSupplementaire(std::move(nom)), FJournal(journal) {}
  void Rollback(bool etaitSimulation) override { *FJournal += FNom + (etaitSimulation ? ":R(sim) " : ":R "); }
  void Commit() override { *FJournal += FNom + ":C "; }

 private:
  std::string* FJournal;
};

class TransactionBaseMemoire : public ::testing::Test {
 protected:
  TransactionBaseMemoire() {
    trans->GetInvocateurs()->GetInvocateur<TEvenementTransaction>()->Ajouter(
        TMethode<TEvenementTransaction>(this, [this](ITransactionBase* t, TypeEvenementTransaction e) {
          evenements.push_back(std::to_string(t->Niveau()) + ":" + std::to_string(e));
        }));
  }
  std::unique_ptr<TBaseTest> base{Creer<TBaseTest>()};
  TProprio<TBaseTransTest> trans = CreerProprio<TBaseTransTest>(base.get());
  std::vector<std::string> evenements;
};

TEST_F(TransactionBaseMemoire, NiveauxChainageEtEvenements) {
  TRef<ITransactionBase> t0 = base->CreerTransaction(false);
  EXPECT_EQ(t0->Niveau(), 0);
  EXPECT_EQ(trans->GetTransactionCourante(), t0);
  TRef<ITransactionBase> t1 = t0->CreerTransaction();
  EXPECT_EQ(t1->Niveau(), 1);
  EXPECT_EQ(t1->GetTransactionParente(), t0);
  base->Classes->Creer(Classe("6A"));
  t1->Commit();
  EXPECT_EQ(trans->GetTransactionCourante(), t0);
  EXPECT_EQ(base->Classes->Nombre(), 1u);
  t0->Rollback();
  EXPECT_FALSE(trans->GetTransactionCourante());
  EXPECT_EQ(base->Classes->Nombre(), 0u);
  EXPECT_EQ(base->Classes->DernierIdent(), 0u);
  EXPECT_EQ(evenements, (std::vector<std::string>{"0:0", "1:0", "1:1", "0:2"}));
  EXPECT_THROW(t0->Commit(), EInvalidOperation);  // already ended
}

TEST_F(TransactionBaseMemoire, CommitAvecTransactionInterneOuverteAnnuleTout) {
  base->Classes->Creer(Classe("avant"));
  TRef<ITransactionBase> externe = base->CreerTransaction(false);
  TRef<ITransactionBase> t = externe->CreerTransaction();
  base->Classes->Creer(Classe("6A"));
  TRef<ITransactionBase> interne = t->CreerTransaction();
  uint32_t e = base->Eleves->Creer(Eleve("Léa", 1));
  TRef<ITransactionBase> interne2 = interne->CreerTransaction();
  TClasseCS c = *base->Classes->Contenu(1);
  c.Nom = "changé";
  base->Classes->Modifier(1, c);
  evenements.clear();
  try {
    t->Commit();
    FAIL();
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message(), "GestionOubliFinTransaction");
  }
  EXPECT_EQ(trans->GetTransactionCourante(), externe);
  EXPECT_EQ(evenements, (std::vector<std::string>{"3:2", "2:2", "1:2"}));
  EXPECT_EQ(base->Classes->Nombre(), 1u);
  EXPECT_EQ(base->Classes->Contenu(1)->Nom, "avant");
  EXPECT_FALSE(base->Eleves->ArticleExiste(e));
  EXPECT_EQ(base->Classes->IndexNom->Nombre(), 1u);
  EXPECT_EQ(base->Classes->DernierIdent(), 1u);
  externe->Commit();
  EXPECT_FALSE(trans->GetTransactionCourante());
}

TEST_F(TransactionBaseMemoire, LesEnfantsDUneSimulationSontEnSimulation) {
  TRef<ITransactionBase> t = base->CreerTransaction(true);
  TRef<ITransactionBase> enfant = t->CreerTransaction();
  TRef<ITransactionBase> petitEnfant = trans->CreerTransaction(false);
  EXPECT_TRUE(enfant->EnSimulation());
  EXPECT_TRUE(petitEnfant->EnSimulation());
  EXPECT_TRUE(base->EnSimulation());
  petitEnfant->Rollback();
  enfant->Rollback();
  t->Rollback();
  TRef<ITransactionBase> normale = base->CreerTransaction(false);
  EXPECT_FALSE(normale->CreerTransaction()->EnSimulation());
  EXPECT_THROW(normale->Commit(), Exception);  // the child was left open
}

TEST_F(TransactionBaseMemoire, InformationsSupplementaires) {
  std::string journal;
  TRef<ITransactionBase> t = base->CreerTransaction(true);
  TListeInfosTransactionSupplementaires infos;
  infos.push_back(std::make_unique<TInfoEssai>("A", &journal));
  infos.push_back(std::make_unique<TInfoEssai>("B", &journal));
  t->AjouterInfosSupplementaires(std::move(infos));
  EXPECT_EQ(t->GetInfoSupplementaire("B")->FNom, "B");
  EXPECT_EQ(t->GetInfoSupplementaire("b"), nullptr);
  t->Rollback();
  EXPECT_EQ(journal, "A:R(sim) B:R(sim) ");
  journal.clear();
  TRef<ITransactionBase> t2 = base->CreerTransaction(false);
  TListeInfosTransactionSupplementaires infos2;
  infos2.push_back(std::make_unique<TInfoEssai>("C", &journal));
  t2->AjouterInfosSupplementaires(std::move(infos2));
  t2->Commit();
  EXPECT_EQ(journal, "C:C ");
}

TEST_F(TransactionBaseMemoire, UneTransactionSansEcritureNeLaissePasDeNiveau) {
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  EXPECT_EQ(base->Classes->DemarragesEnAttente(), 1);
  t->Commit();
  EXPECT_EQ(base->Classes->DemarragesEnAttente(), 0);
  EXPECT_EQ(base->Classes->Transaction(), nullptr);
}

}  // namespace
}  // namespace korvo
