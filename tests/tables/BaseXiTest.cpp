#include "tables/BaseXi.h"

#include <gtest/gtest.h>

#include <thread>

#include "BaseTransTest.h"
#include "tables/MajGlobalesTablesXi.h"

namespace korvo {
namespace {

using namespace test;

class TXiClassesSpeciales : public TXiClasses {
  KORVO_CLASSE(TXiClassesSpeciales, TXiClasses)
};

class TGestionnaireClasses : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireClasses(TXiClasses* xi, std::string* journal) : FXi(xi), FJournal(journal) {}
  void Preparer(bool d) override { *FJournal += d ? "P1 " : "P0 "; }
  void VerifierArticlesParDefaut(bool d) override {
    *FJournal += "V ";
    if (!d && FXi->Nombre() == 0) FXi->Creer(test::Classe("Principal"));
  }
  void AjouterArticlesInitiaux(uint32_t avant) override {
    *FJournal += "A" + std::to_string(avant) + " ";
    throw Exception("ignorée");
  }

 private:
  TXiClasses* FXi;
  std::string* FJournal;
};

class TBasePurge : public TBaseTest {
  KORVO_CLASSE(TBasePurge, TBaseTest)
 protected:
  std::vector<TClasse> TablesAPurger() override { return {TXiClasses::ClasseStatique()}; }
};

TEST(BaseXi, ConstructionTablesEtReferences) {
  std::unique_ptr<TBaseTest> base(Creer<TBaseTest>());
  EXPECT_EQ(base->Nom(), "Essai");
  EXPECT_EQ(base->NombreTables(), 3);
  EXPECT_EQ(base->GetTableFromIndex(2), base->Eleves);
  EXPECT_EQ(base->Table<TXiSalles>(), base->Salles);
  EXPECT_EQ(base->Eleves->Referencements().size(), 3u);
  EXPECT_EQ(base->Classes->Referencants().size(), 2u);  // the class and the genre rules
  EXPECT_EQ(base->Salles->Referencants().size(), 1u);
  EXPECT_EQ(base->Eleves->AssocParGenre(), &base->AssocParGenre());
  uint32_t s = base->Salles->Creer(TSalleCS{0, 30});
  uint32_t c = base->Classes->Creer(Classe("6A"));
  base->Eleves->Creer(Eleve("Léa", c, 0, TypeGenreLieu::glSalle, s));
  EXPECT_THROW(base->Salles->Supprimer(s), EExceptionReferencementArticleSurSuppression);
  base->Vider();
  EXPECT_EQ(base->Eleves->Nombre(), 0u);
}

// A block holding one value; its reset puts it back to 9.
class TParametresUnite : public TParametresBase {
  KORVO_CLASSE(TParametresUnite, TParametresBase)
 public:
  int32_t Valeur = 9;
  void SerialiserElements(IFormatter* f, TypeClasseFormatSerialisation) override { f->EcrireLongInt(Valeur); }
  void DeserialiserElements(IFormatter* f, TypeClasseFormatSerialisation) override { f->LireLongInt(Valeur); }
  void Appliquer(TypeOperation, const TDictionnaireParametres&) override {}
};

TEST(BaseXi, ParametresDansLOrdreEtReinitialisesEnFinDeConstruction) {
  class TBaseParametres : public TBaseTest {
   public:
    std::string Etapes;
    TParametresUnite* Premier = nullptr;
    TParametresUnite* Second = nullptr;

   protected:
    void CreerParametres() override {
      Etapes += "P";
      Premier = AjouterParametres(Creer<TParametresUnite>().release());
      Second = AjouterParametres(Creer<TParametresUnite>().release());
      Premier->Valeur = 1;
    }
    void CreerTables() override {
      Etapes += "T";
      TBaseTest::CreerTables();
    }
    void CreerRequetesVisu() override { Etapes += "V"; }
    void ReinitialiserParametres() override {
      Etapes += "R";
      Premier->Valeur = 9;
    }
  };
  std::unique_ptr<TBaseParametres> base(Creer<TBaseParametres>());
  EXPECT_EQ(base->Etapes, "PTVR");
  EXPECT_EQ(base->NombreParametres(), 2);
  EXPECT_EQ(base->GetParametresBaseFromIndex(0), base->Premier);
  EXPECT_EQ(base->GetParametresBaseFromIndex(1), base->Second);
  EXPECT_EQ(base->Premier->Valeur, 9);
  EXPECT_EQ(base->Second->GetPublisher(), &base->Publisher());
}

TEST(BaseXi, GetTableDeClasseDonneLaPremiereTableDeriveeEtLaGarde) {
  class TBaseDerivee : public TBaseXi {
   public:
    TBaseDerivee() : TBaseXi("D") {}
    TXiClassesSpeciales* Speciales = nullptr;

   protected:
    void CreerTables() override {
      AjouterTable(Creer<TXiSalles>().release());
      Speciales = AjouterTable(Creer<TXiClassesSpeciales>().release());
    }
  };
  std::unique_ptr<TBaseDerivee> base(Creer<TBaseDerivee>());
  EXPECT_EQ(base->GetTableFromType(TXiClasses::ClasseStatique()), nullptr);
  EXPECT_EQ(base->GetTableDeClasse(TXiClasses::ClasseStatique()), base->Speciales);
  EXPECT_EQ(base->GetTableDeClasse(TXiClasses::ClasseStatique()), base->Speciales);
  EXPECT_EQ(base->GetTableDeClasse(TXiEleves::ClasseStatique()), nullptr);
}

TEST(BaseXi, ArticlesInitiaux) {
  std::unique_ptr<TBaseTest> base(Creer<TBaseTest>());
  std::string journal;
  base->AjouterGestionnaireArticlesInitiaux(
      TXiClasses::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(CreerRef<TGestionnaireClasses>(base->Classes, &journal)));
  base->CreerArticlesInitiaux(nullptr, true);
  EXPECT_EQ(journal, "P1 V ");
  EXPECT_EQ(base->Classes->Nombre(), 0u);
  journal.clear();
  base->CreerArticlesInitiaux(TXiClasses::ClasseStatique(), false);  // the exception is swallowed
  EXPECT_EQ(journal, "P0 V A0 ");
  EXPECT_EQ(base->Classes->Contenu(1)->Nom, "Principal");
}

TEST(BaseXi, PurgeDesArticlesNonReferences) {
  std::unique_ptr<TBasePurge> base(Creer<TBasePurge>());
  uint32_t c1 = base->Classes->Creer(Classe("6A"));
  uint32_t c2 = base->Classes->Creer(Classe("6B"));
  uint32_t c3 = base->Classes->Creer(Classe("6C"));
  base->Eleves->Creer(Eleve("Léa", c2));
  base->PurgerArticlesNonReferences();
  EXPECT_FALSE(base->Classes->ArticleExiste(c1));
  EXPECT_TRUE(base->Classes->ArticleExiste(c2));
  EXPECT_FALSE(base->Classes->ArticleExiste(c3));
}

TEST(BaseXi, TransactionsDeBase) {
  std::unique_ptr<TBaseTest> base(Creer<TBaseTest>());
  EXPECT_FALSE(base->CreerTransaction(false));  // no transaction interface yet
  EXPECT_FALSE(base->EnSimulation());
  auto trans = CreerProprio<TBaseTransTest>(base.get());
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  ASSERT_TRUE(t);
  base->Salles->Creer(TSalleCS{0, 12});
  t->Rollback();
  EXPECT_EQ(base->Salles->Nombre(), 0u);
}

TEST(BaseXiDeathTest, UneTransactionHorsDuThreadPrincipalArreteLeProcessus) {
  std::unique_ptr<TBaseTest> base(Creer<TBaseTest>());
  auto trans = CreerProprio<TBaseTransTest>(base.get());
  EXPECT_DEATH(std::thread([&] { base->CreerTransaction(false); }).join(),
               "CreerTransaction.*BaseXi.cpp:[0-9]+.*hors du thread principal");
}

struct TCible {
  int Valeur = 0;
};
TCible* gCourante = nullptr;
TCible* gParCle[3] = {};

class TMajEssai : public TMajGlobalesTablesXi {
 protected:
  void Declarer() override {
    AjouterGlobale(0, &gCourante);
    AjouterGlobale(cTableau, gParCle);
  }
};

TEST(MajGlobalesTablesXi, MettreAJourLesGlobalesDeclarees) {
  TRef<IMajGlobalesTablesXi> maj(CreerRef<TMajEssai>());
  TCible a, b;
  maj->MettreAJour(0, &a);
  EXPECT_EQ(gCourante, &a);
  EXPECT_EQ(gParCle[0], &a);
  maj->MettreAJour(2, &b);
  EXPECT_EQ(gCourante, &a);
  EXPECT_EQ(gParCle[2], &b);
  gCourante = nullptr;
  std::fill(std::begin(gParCle), std::end(gParCle), nullptr);
}

}  // namespace
}  // namespace korvo
