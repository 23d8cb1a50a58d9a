#include "tables/TransactionBaseMemoire.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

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

// Each transaction event of the base as "level:event".
void Ecouter(TBaseTransTest& ATrans, std::vector<std::string>& AEvenements) {
  ATrans.GetInvocateurs()->GetInvocateur<TEvenementTransaction>()->Ajouter(
      TMethode<TEvenementTransaction>(&AEvenements, [&AEvenements](ITransactionBase* t, TypeEvenementTransaction e) {
        AEvenements.push_back(std::to_string(t->Niveau()) + ":" + std::to_string(e));
      }));
}

class TransactionBaseMemoire : public ::testing::Test {
 protected:
  TransactionBaseMemoire() { Ecouter(*trans, evenements); }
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

// Each base's levels reach the listeners of that base only: two bases' levels interleaved, then a base made again after
// the other one's end.
TEST_F(TransactionBaseMemoire, LesEvenementsVontAuxEcouteursDeLeurBase) {
  struct TAutre {
    TAutre() { Ecouter(*Trans, Evenements); }
    std::unique_ptr<TBaseTest> Base{Creer<TBaseTest>()};
    TProprio<TBaseTransTest> Trans = CreerProprio<TBaseTransTest>(Base.get());
    std::vector<std::string> Evenements;
  };
  auto autre = std::make_unique<TAutre>();
  TRef<ITransactionBase> t0 = base->CreerTransaction(false);
  TRef<ITransactionBase> a0 = autre->Base->CreerTransaction(false);
  TRef<ITransactionBase> a1 = a0->CreerTransaction();
  TRef<ITransactionBase> t1 = t0->CreerTransaction();
  a1->Commit();
  t1->Rollback();
  a0->Commit();
  TRef<ITransactionBase> t2 = t0->CreerTransaction();
  t2->Commit();
  t0->Commit();
  EXPECT_EQ(evenements, (std::vector<std::string>{"0:0", "1:0", "1:2", "1:0", "1:1", "0:1"}));
  EXPECT_EQ(autre->Evenements, (std::vector<std::string>{"0:0", "1:0", "1:1", "0:1"}));
  for (int tour = 0; tour < 2; ++tour) {
    autre = std::make_unique<TAutre>();
    TRef<ITransactionBase> a = autre->Base->CreerTransaction(false);
    a->CreerTransaction()->Commit();
    a->Rollback();
    EXPECT_EQ(autre->Evenements, (std::vector<std::string>{"0:0", "1:0", "1:1", "0:2"})) << "tour " << tour;
  }
  EXPECT_EQ(evenements.size(), 6u);
}

// The base's data version grows at each change of an article, a rollback included, and never on a read or a commit.
TEST_F(TransactionBaseMemoire, LaVersionDesDonneesSuitChaqueChangement) {
  uint64_t version = base->VersionDonnees();
  auto change = [&](const char* etape, bool attendu) {
    const uint64_t maintenant = base->VersionDonnees();
    EXPECT_EQ(maintenant != version, attendu) << etape;
    EXPECT_GE(maintenant, version) << etape;
    version = maintenant;
  };
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  change("ouverture", false);
  const uint32_t numero = base->Classes->Creer(Classe("6A"));
  change("création", true);
  TClasseCS c = *base->Classes->Contenu(numero);
  std::ignore = base->Classes->Nombre();
  change("lecture", false);
  c.Nom = "6B";
  base->Classes->Modifier(numero, c);
  change("modification", true);
  t->Commit();
  change("validation", false);
  TRef<ITransactionBase> t2 = base->CreerTransaction(false);
  base->Classes->Supprimer(numero);
  change("suppression", true);
  t2->Rollback();
  change("annulation", true);
  EXPECT_TRUE(base->Classes->ArticleExiste(numero));
}

// Levels joined by the tables changed in them: a table changed only in an inner level has nothing to undo below it,
// one changed below and inside has both undone in order; a table never changed counts every open level as pending.
TEST_F(TransactionBaseMemoire, UneTableRejointLesNiveauxOuElleChange) {
  TRef<ITransactionBase> t1 = base->CreerTransaction(false);
  const uint32_t salle = base->Salles->Creer(TSalleCS{0, 10});
  TRef<ITransactionBase> t2 = t1->CreerTransaction();
  TRef<ITransactionBase> t3 = t2->CreerTransaction();
  EXPECT_EQ(base->Eleves->DemarragesEnAttente(), 3);
  EXPECT_EQ(base->Classes->Niveau(), 0);
  base->Classes->Creer(Classe("6A"));
  base->Salles->Modifier(salle, TSalleCS{salle, 30});
  EXPECT_EQ(base->Classes->DemarragesEnAttente(), 0);  // one real level holding the three
  t3->Commit();
  EXPECT_EQ(base->Classes->Nombre(), 1u);
  t2->Rollback();  // undoes what the committed inner level did
  EXPECT_EQ(base->Classes->Nombre(), 0u);
  EXPECT_EQ(base->Salles->Contenu(salle)->Places, 10);
  EXPECT_EQ(base->Eleves->DemarragesEnAttente(), 1);
  t1->Commit();
  EXPECT_EQ(base->Salles->Contenu(salle)->Places, 10);
  for (auto* table : std::initializer_list<TCustomXiAbstrait*>{base->Classes, base->Salles, base->Eleves})
    EXPECT_EQ(table->NiveauxNonRejoints(), 0);
  EXPECT_EQ(base->Salles->Transaction(), nullptr);
  EXPECT_EQ(base->Eleves->DemarragesEnAttente(), 0);
}

// Random nested levels over two tables against a model keeping each level's starting state (three seeds).
TEST_F(TransactionBaseMemoire, NiveauxAleatoiresContreUnModele) {
  using TEtat = std::pair<std::map<uint32_t, std::string>, std::map<uint32_t, int32_t>>;
  const auto lire = [this] {
    TEtat etat;
    for (uint32_t n = 1; n <= base->Classes->Borne(); ++n)
      if (base->Classes->ArticleExiste(n)) etat.first[n] = base->Classes->Contenu(n)->Nom;
    for (uint32_t n = 1; n <= base->Salles->Borne(); ++n)
      if (base->Salles->ArticleExiste(n)) etat.second[n] = base->Salles->Contenu(n)->Places;
    return etat;
  };
  for (const uint32_t graine : {1u, 2u, 3u}) {
    std::mt19937 alea(graine);
    TEtat modele = lire();
    std::vector<std::pair<TRef<ITransactionBase>, TEtat>> pile;
    for (int32_t pas = 0; pas < 400; ++pas) {
      const uint32_t choix = alea() % 7;
      if (choix == 0 || (choix == 1 && pile.size() < 2)) {
        pile.emplace_back(pile.empty() ? base->CreerTransaction(false) : pile.back().first->CreerTransaction(), modele);
      } else if (choix <= 2 && !pile.empty()) {
        if (alea() % 2) {
          pile.back().first->Commit();
        } else {
          pile.back().first->Rollback();
          modele = pile.back().second;
        }
        pile.pop_back();
      } else if (choix == 3) {
        const std::string nom = "c" + std::to_string(graine) + "_" + std::to_string(pas);
        modele.first[base->Classes->Creer(Classe(nom))] = nom;
      } else if (choix == 4) {
        modele.second[base->Salles->Creer(TSalleCS{0, pas})] = pas;
      } else if (!modele.second.empty()) {
        auto it = std::next(modele.second.begin(), static_cast<std::ptrdiff_t>(alea() % modele.second.size()));
        if (choix == 5) {
          TSalleCS salle = *base->Salles->Contenu(it->first);
          salle.Places = -pas;
          base->Salles->Modifier(it->first, salle);
          it->second = -pas;
        } else {
          base->Salles->Supprimer(it->first);
          modele.second.erase(it);
        }
      }
      ASSERT_EQ(lire(), modele) << "graine " << graine << ", pas " << pas;
    }
    while (!pile.empty()) {
      pile.back().first->Commit();
      pile.pop_back();
    }
    EXPECT_EQ(lire(), modele);
    EXPECT_EQ(base->Classes->Transaction(), nullptr);
    EXPECT_EQ(base->Salles->Transaction(), nullptr);
  }
}

}  // namespace
}  // namespace korvo
