#include "tables/XiClientServeur.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "TablesClientServeurTest.h"

namespace korvo {
namespace {

using namespace test;

// Three tables wired as a base wires them: genre association, then references.
class XiClientServeur : public ::testing::Test {
 protected:
  XiClientServeur() {
    assoc.Enregistrer(InfoType<TypeGenreLieu>(), 0, classes.get());
    assoc.Enregistrer(InfoType<TypeGenreLieu>(), 1, salles.get());
    eleves->Classes = classes.get();
    for (TXiClientServeur_* t :
         {static_cast<TXiClientServeur_*>(classes.get()), static_cast<TXiClientServeur_*>(salles.get()),
          static_cast<TXiClientServeur_*>(eleves.get())})
      t->SetAssocParGenre(&assoc);
    eleves->DeclarerReferencements();
  }
  ~XiClientServeur() override { ReinitialiserOptionsLibrairies(); }

  TAssocParGenreValeurEtTable assoc;
  TProprio<TXiClasses> classes = CreerProprio<TXiClasses>();
  TProprio<TXiSalles> salles = CreerProprio<TXiSalles>();
  TProprio<TXiEleves> eleves = CreerProprio<TXiEleves>();
};

TEST_F(XiClientServeur, LaCreationDonneLIdentSuivantQuoiQueContienneLArticle) {
  TClasseCS c = Classe("6A");
  c.Ident = 77;
  uint32_t n1 = classes->Creer(c);
  uint32_t n2 = classes->Creer(Classe("6B"));
  EXPECT_EQ(classes->IdentDeNumero(n1), 1u);
  EXPECT_EQ(classes->IdentDeNumero(n2), 2u);
  EXPECT_EQ(classes->NumeroDIdent(2), n2);
  EXPECT_EQ(classes->NumeroDIdent(77), 0u);
  EXPECT_EQ(classes->DernierIdent(), 2u);
  EXPECT_THROW(classes->NumeroDIdentVerifie(77), EExceptionArticleInexistant);
  EXPECT_EQ(classes->NumeroDIdentVerifie(0), 0u);
  EXPECT_EQ(classes->NumerosOrdreIdent().Items(), (std::vector<uint32_t>{n1, n2}));
}

TEST_F(XiClientServeur, UneCreationRefuseeRendLIdentEtNeCreeRien) {
  classes->Creer(Classe("6A"));
  try {
    classes->Creer(Classe("6A"));  // the unique index on Nom refuses it
    FAIL();
  } catch (const EExceptionCreationImpossible& e) {
    EXPECT_EQ(e.Message(), "Erreur : création de l'article impossible");
  }
  EXPECT_EQ(classes->DernierIdent(), 1u);
  EXPECT_EQ(classes->Nombre(), 1u);
  EXPECT_EQ(classes->IndexIdent()->Nombre(), 1u);
  EXPECT_EQ(classes->IdentDeNumero(classes->Creer(Classe("6B"))), 2u);
}

TEST_F(XiClientServeur, MessageDeCreationImpossibleEnModeDebug) {
  OptionsLibrairies().debug = true;
  classes->Creer(Classe("6A"));
  try {
    classes->Creer(Classe("6A"));
    FAIL();
  } catch (const EExceptionCreationImpossible& e) {
    EXPECT_EQ(e.Message(), "Erreur : création de l'article impossible\n\rTXiClasses (1 articles)");
  }
}

TEST_F(XiClientServeur, ModifierLIdentEstRefuse) {
  uint32_t n = classes->Creer(Classe("6A"));
  TClasseCS c;
  classes->LireArticleExistant(n, c);
  c.Nom = "6Z";
  EXPECT_TRUE(classes->Modifier(n, c));
  c.Ident = 9;
  try {
    classes->Modifier(n, c);
    FAIL();
  } catch (const EExceptionModificationIdent& e) {
    EXPECT_EQ(e.Message(), "Tentative de modification d'un champ protégé (ident)");
  }
  EXPECT_EQ(classes->Contenu(n)->Nom, "6Z");
  EXPECT_EQ(classes->IdentDeNumero(n), 1u);
  EXPECT_THROW(classes->Modifier(99, c), EExceptionArticleInexistant);
}

// A hook that forbids deleting one article.
class THookInterditSuppression : public THookXi<TClasseCS> {
  KORVO_CLASSE(THookInterditSuppression, THookXi<TClasseCS>)
 public:
  THookInterditSuppression(TCustomXi<TClasseCS>* xi, uint32_t interdit) : THookXi(xi), FInterdit(interdit) {}
  bool AvantSuppression(uint32_t numero, const TClasseCS&) override { return numero != FInterdit; }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}

 private:
  uint32_t FInterdit;
};

TEST_F(XiClientServeur, UneSuppressionRefuseeParUnHookLeveSansParlerDArticleInexistant) {
  const uint32_t a = classes->Creer(Classe("6A"));
  Creer<THookInterditSuppression>(classes.get(), a).release();
  EXPECT_THROW(classes->Supprimer(a), EExceptionSuppressionImpossible);
  EXPECT_TRUE(classes->ArticleExiste(a));
  EXPECT_THROW(classes->Supprimer(a + 1), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, UneModificationRefuseeParUnIndexLeve) {
  uint32_t a = classes->Creer(Classe("6A"));
  classes->Creer(Classe("6B"));
  TClasseCS c = *classes->Contenu(a);
  c.Nom = "6B";
  EXPECT_THROW(classes->Modifier(a, c), EExceptionModificationImpossible);
  EXPECT_EQ(classes->Contenu(a)->Nom, "6A");
}

TEST_F(XiClientServeur, ReferencesValidesEtInvalidesALaCreation) {
  uint32_t c = classes->Creer(Classe("6A"));
  uint32_t s = salles->Creer(TSalleCS{0, 30});
  struct Cas {
    TEleveCS eleve;
    bool valide;
  };
  const Cas cas[] = {
      {Eleve("ok", c), true},
      {Eleve("classe nulle", 0), false},  // null refused by the rule
      {Eleve("classe absente", 42), false},
      {Eleve("tuteur absent", c, 55), false},  // by identifier
      {Eleve("salle", c, 0, TypeGenreLieu::glSalle, s), true},
      {Eleve("salle absente", c, 0, TypeGenreLieu::glSalle, s + 5), false},
      {Eleve("genre hors table", c, 0, static_cast<TypeGenreLieu>(7), 1234), true},  // no target: valid
  };
  for (const Cas& k : cas) {
    uint32_t avant = eleves->Nombre();
    if (k.valide) {
      EXPECT_NE(eleves->Creer(k.eleve), 0u) << k.eleve.Nom;
    } else {
      try {
        eleves->Creer(k.eleve);
        ADD_FAILURE() << k.eleve.Nom;
      } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.Message(), "Erreur de référencement") << k.eleve.Nom;
        EXPECT_EQ(e.Referencements().size(), 1u);
        EXPECT_EQ(eleves->Nombre(), avant);
      }
    }
  }
  EXPECT_EQ(eleves->DernierIdent(), 3u);  // refused creations took no identifier
}

TEST_F(XiClientServeur, TexteDesReglesEnModeDebug) {
  OptionsLibrairies().debug = true;
  try {
    eleves->Creer(Eleve("x", 0, 9));
    FAIL();
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(e.Message(),
              "Erreur de référencement : TXiEleves : Classe -> TXiClasses, "
              "TXiEleves : (par_ident, null_ok) Tuteur -> TXiEleves");
  }
  EXPECT_EQ(eleves->Referencements()[2]->ToString(), "TXiEleves : (null_ok) Lieu -> Table du genre GenreLieu");
}

TEST_F(XiClientServeur, UneReferenceInchangeePeutEtrePerimee) {
  uint32_t c1 = classes->Creer(Classe("6A"));
  uint32_t c2 = classes->Creer(Classe("6B"));
  uint32_t e = eleves->Creer(Eleve("Léa", c1));
  // The class goes behind the rules' back (unchecked deletion).
  ASSERT_TRUE(classes->SupprimerArticleLocal(c1));
  TEleveCS el = *eleves->Contenu(e);
  el.Nom = "Léa B.";
  EXPECT_TRUE(eleves->Modifier(e, el));
  el.Classe = 99;
  EXPECT_THROW(eleves->Modifier(e, el), EExceptionReferencementInvalide);
  el.Classe = c2;
  EXPECT_TRUE(eleves->Modifier(e, el));
}

TEST_F(XiClientServeur, SupprimerUnArticleReferenceEstRefuseEtNeChangeRien) {
  uint32_t c = classes->Creer(Classe("6A"));
  uint32_t e1 = eleves->Creer(Eleve("Léa", c));
  uint32_t e2 = eleves->Creer(Eleve("Tom", c, eleves->IdentDeNumero(e1)));
  try {
    classes->Supprimer(c);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message(), "Tentative de suppression d'un article référencé");
    EXPECT_EQ(e.Table(), classes.get());
    EXPECT_EQ(e.NumeroArticle(), c);
    EXPECT_TRUE(e.Referencements().empty());
  }
  EXPECT_TRUE(classes->ArticleExiste(c));
  EXPECT_EQ(classes->IndexNom->Nombre(), 1u);
  EXPECT_EQ(classes->NombreReferences(c), 2);
  EXPECT_TRUE(classes->EstReferencePar(eleves.get(), c));
  // e1 is Tom's tutor (a reference by identifier within the table).
  EXPECT_THROW(eleves->Supprimer(e1), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(eleves->Supprimer(e2));
  EXPECT_TRUE(eleves->Supprimer(e1));
  EXPECT_TRUE(classes->Supprimer(c));
  EXPECT_THROW(eleves->Supprimer(0), EExceptionArticleInexistant);  // no reference check for 0
}

TEST_F(XiClientServeur, SuppressionRefuseeEnModeDebugListeLesReferencants) {
  OptionsLibrairies().debug = true;
  uint32_t c = classes->Creer(Classe("6A"));
  uint32_t e1 = eleves->Creer(Eleve("Léa", c, 0, TypeGenreLieu::glClasse, c));
  try {
    classes->Supprimer(c);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message(), "Tentative de suppression d'un article référencé : TXiEleves : Classe -> TXiClasses[" +
                               std::to_string(e1) + "], TXiEleves : (null_ok) Lieu -> Table du genre GenreLieu[" +
                               std::to_string(e1) + "]");
    EXPECT_EQ(e.Referencements().size(), 2u);
  }
  EXPECT_EQ(classes->NombreReferences(c), 2);  // once per rule
}

TEST_F(XiClientServeur, UnArticleQuiNeSeReferenceQuASoiPeutEtreSupprime) {
  uint32_t c = classes->Creer(Classe("6A"));
  uint32_t e = eleves->Creer(Eleve("Léa", c));
  TEleveCS el = *eleves->Contenu(e);
  el.Tuteur = el.Ident;
  ASSERT_TRUE(eleves->Modifier(e, el));
  EXPECT_FALSE(eleves->EstReference(e));
  EXPECT_TRUE(eleves->Supprimer(e));
  EXPECT_THROW(eleves->Supprimer(e), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, LesReglesUtilisentUnIndexExistantOuEnCreentUn) {
  auto* simple = dynamic_cast<TReferencementSimple<TEleveCS>*>(eleves->Referencements()[0]);
  auto* genre = dynamic_cast<TReferencementParGenre<TEleveCS>*>(eleves->Referencements()[2]);
  ASSERT_TRUE(simple && genre);
  EXPECT_EQ(simple->IndexRecherche()->Champs(), std::vector<std::string>{"Classe"});
  EXPECT_EQ(genre->IndexRecherche()->Champs(), (std::vector<std::string>{"GenreLieu", "Lieu"}));
  EXPECT_EQ(genre->MaxValGenre(), 2);
  EXPECT_TRUE(eleves->Referencements()[1]->EstAutoReference());
  EXPECT_FALSE(simple->EstAutoReference());
  // An index over the same field is reused, the unique one first.
  auto* eleves2 = Creer<TXiEleves>().release();
  auto* index = eleves2->CreerIndex({"Classe"}, false);
  eleves2->Classes = classes.get();
  eleves2->SetAssocParGenre(&assoc);
  eleves2->DeclarerReferencements();
  EXPECT_EQ(dynamic_cast<TReferencementSimple<TEleveCS>*>(eleves2->Referencements()[0])->IndexRecherche(), index);
  eleves2->Liberer();
}

TEST_F(XiClientServeur, SansChampIdentCardinalPasDIdentifiant) {
  auto* xi = Creer<TXiClientServeur<TSansIdentCS>>().release();
  EXPECT_EQ(xi->OffsetIdent(), -1);
  EXPECT_FALSE(xi->AvecIndexIdent());
  uint32_t n = xi->Creer(TSansIdentCS{5});
  EXPECT_EQ(xi->Contenu(n)->Ident, 5);
  EXPECT_EQ(xi->IdentDeNumero(n), 0u);
  EXPECT_EQ(xi->DernierIdent(), 0u);
  xi->Liberer();
}

TEST_F(XiClientServeur, LeDernierIdentSuitLesTransactions) {
  classes->Creer(Classe("6A"));
  classes->InitTrans();
  classes->Creer(Classe("6B"));
  classes->SetDernierIdent(40);
  EXPECT_EQ(classes->DernierIdent(), 40u);
  classes->Rollback();
  EXPECT_EQ(classes->DernierIdent(), 1u);
  EXPECT_EQ(classes->Nombre(), 1u);
  classes->InitTrans();
  classes->SetDernierIdent(40);  // the counter alone makes the level real
  classes->Rollback();
  EXPECT_EQ(classes->DernierIdent(), 1u);
}

// The number of the article holding an identifier, by a scan of the table (0 when none).
uint32_t NumeroParParcours(TXiClasses& xi, uint32_t ident) {
  for (uint32_t n : xi)
    if (xi.Contenu(n)->Ident == ident) return n;
  return 0;
}

TEST_F(XiClientServeur, NumerosEtIdentsSuiventChaqueChangementDeLaTable) {
  std::vector<uint32_t> n;
  for (const char* nom : {"6A", "6B", "6C", "6D"}) n.push_back(classes->Creer(Classe(nom)));
  auto verifier = [&](const char* etape) {
    for (uint32_t ident = 0; ident < 12; ++ident)
      EXPECT_EQ(classes->NumeroDIdent(ident), NumeroParParcours(*classes, ident)) << etape << " ident " << ident;
    for (uint32_t numero = 0; numero < 8; ++numero) {
      const TClasseCS* c = classes->Contenu(numero);
      EXPECT_EQ(classes->IdentDeNumero(numero), c ? c->Ident : 0u) << etape << " numero " << numero;
    }
  };
  verifier("creations");
  classes->InitTrans();
  classes->Supprimer(n[1]);
  verifier("suppression");
  const uint32_t reutilise = classes->Creer(Classe("5A"));  // takes the freed number under identifier 5
  EXPECT_EQ(reutilise, n[1]);
  verifier("numero reutilise");
  classes->Rollback();  // 6B back under its number, identifier 5 gone
  verifier("retour arriere");
  TClasseCS c = *classes->Contenu(n[2]);
  c.Ident = 9;
  ASSERT_TRUE(classes->EcrireArticle(n[2], c));  // the unchecked path may change an identifier
  verifier("identifiant change");
  classes->Vider();
  verifier("table videe");
  c = Classe("4A");
  c.Ident = 3;
  EXPECT_EQ(classes->NumeroDIdent(3), 0u);
  const uint32_t apres = classes->CreerArticleLocal(c);
  EXPECT_EQ(classes->NumeroDIdent(3), apres);
  verifier("recreation");
  c = Classe("4B");
  c.Ident = 0xFFFFFFF0u;  // far beyond the table: answered by the index alone
  const uint32_t lointain = classes->CreerArticleLocal(c);
  EXPECT_EQ(classes->NumeroDIdent(0xFFFFFFF0u), lointain);
}

// Loaded tables hold no identifier cache until one is asked for: each is made then from every article, sized to
// the table (not grown by doubling), and emptying the table gives it back.
TEST_F(XiClientServeur, LesCachesDIdentsSontFaitsAuPremierBesoinALaTailleDeLaTable) {
  constexpr uint32_t nombre = 1000;
  for (uint32_t i = 1; i <= nombre; ++i) {
    TClasseCS c = Classe("C" + std::to_string(i));
    c.Ident = 2 * i;  // every other identifier, as deletions leave them
    ASSERT_EQ(classes->CreerArticleLocal(std::move(c)), i);
  }
  EXPECT_EQ(classes->OctetsCachesIdent(), 0u);
  EXPECT_EQ(classes->Contenu(7)->Nom, "C7");  // the moved record is the article's
  EXPECT_EQ(classes->NumeroDIdent(2 * 321), 321u);
  EXPECT_EQ(classes->NumeroDIdent(2 * 321 + 1), 0u);
  EXPECT_EQ(classes->OctetsCachesIdent(), (2 * nombre + 1) * sizeof(uint64_t));
  EXPECT_EQ(classes->IdentDeNumero(500), 1000u);
  EXPECT_EQ(classes->OctetsCachesIdent(), (2 * nombre + 1 + nombre + 1) * sizeof(uint64_t));
  // Creations after they are made keep them.
  TClasseCS c = Classe("Nouvelle");
  c.Ident = 2 * nombre + 2;
  const uint32_t numero = classes->CreerArticleLocal(std::move(c));
  EXPECT_EQ(classes->NumeroDIdent(2 * nombre + 2), numero);
  EXPECT_EQ(classes->IdentDeNumero(numero), 2 * nombre + 2);
  for (uint32_t n = 1; n <= numero; n += 97) EXPECT_EQ(classes->NumeroDIdent(classes->IdentDeNumero(n)), n);
  classes->Vider();
  EXPECT_EQ(classes->OctetsCachesIdent(), 0u);
  EXPECT_EQ(classes->NumeroDIdent(2), 0u);
  EXPECT_EQ(classes->IdentDeNumero(1), 0u);
}

// A delegate that journals each report with what the table holds for the article at that moment.
class TDelegueTest : public TObjetInterfacable, public IPersistanceXi {
  KORVO_CLASSE(TDelegueTest, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  explicit TDelegueTest(TXiClasses* xi) : TObjetInterfacable(true), FXi(xi) {}
  void ArticleCree(uint32_t numero) override { Noter("C", numero); }
  void ArticleModifie(uint32_t numero) override { Noter("M", numero); }
  void ArticleSupprime(uint32_t numero, uint32_t ident) override {
    Noter("S", numero);
    Journal.back() += " ident " + std::to_string(ident);
  }
  std::string NomTable() override { return "CLASSES"; }
  std::vector<std::string> Journal;

 private:
  void Noter(const std::string& genre, uint32_t numero) {
    const TClasseCS* c = FXi->Contenu(numero);
    Journal.push_back(genre + std::to_string(numero) + (c ? " " + c->Nom + "/" + std::to_string(c->Ident) : " absent"));
  }
  TXiClasses* FXi;
};

TEST_F(XiClientServeur, LeDelegueRecoitUnCompteRenduParEcritureApresLEcritureDeLaTable) {
  auto delegue = CreerRef<TDelegueTest>(classes.get());
  TRef<IXiClientServeur> xi =
      Supports<IXiClientServeur>(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(classes.get())));
  ASSERT_TRUE(xi);
  xi->SetDelegue(delegue.get());
  EXPECT_EQ(xi->GetDelegue().get(), static_cast<IPersistanceXi*>(delegue.get()));
  TClasseCS a = Classe("6A");
  a.Ident = 77;
  const uint32_t n = classes->Creer(a);
  EXPECT_EQ(classes->IdentDeNumero(n), 1u);
  TClasseCS c = *classes->Contenu(n);
  c.Nom = "6B";
  classes->Modifier(n, c);
  const uint32_t libre = classes->Creer(Classe("6C"));
  // Refused changes report nothing; a refused creation keeps the identifier it took from the stored counter.
  EXPECT_THROW(classes->Creer(Classe("6C")), EExceptionCreationImpossible);
  EXPECT_EQ(classes->DernierIdent(), 3u);
  c.Nom = "6C";
  EXPECT_THROW(classes->Modifier(n, c), EExceptionModificationImpossible);
  eleves->Creer(Eleve("Léa", n));
  EXPECT_THROW(classes->Supprimer(n), EExceptionReferencementArticleSurSuppression);
  THookInterditSuppression hook(classes.get(), libre);
  EXPECT_THROW(classes->Supprimer(libre), EExceptionSuppressionImpossible);
  eleves->Vider();
  classes->Supprimer(n);
  const std::string un = std::to_string(n), deux = std::to_string(libre);
  EXPECT_EQ(delegue->Journal, (std::vector<std::string>{"C" + un + " 6A/1", "M" + un + " 6B/1", "C" + deux + " 6C/2",
                                                        "S" + un + " absent ident 1"}));
  xi->SetDelegue(nullptr);
  EXPECT_FALSE(classes->GetDelegue());
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

using namespace test;

// The members every planning table carries: reads by number, the checked and unchecked paths, walks.
class MembresTable : public ::testing::Test {
 protected:
  MembresTable() {
    n1 = classes->CreerArticle(Classe("6A"));
    n2 = classes->CreerArticle(Classe("6B"));
    n3 = classes->CreerArticle(Classe("5A"));
  }
  TProprio<TXiClasses> classes = CreerProprio<TXiClasses>();
  uint32_t n1 = 0, n2 = 0, n3 = 0;
};

TEST_F(MembresTable, LectureDUnNumeroAbsentDonneLArticleVide) {
  ASSERT_TRUE(classes->SupprimerArticleLocal(n2));
  for (uint32_t n : {0u, n2, 99u}) {
    SCOPED_TRACE(n);
    TClasseCS lu{7, "x"};
    EXPECT_FALSE(classes->LireArticle(n, lu));
    EXPECT_EQ(lu, TClasseCS{});
    EXPECT_THROW(classes->LireArticleExistant(n, lu), EExceptionArticleInexistant);
    EXPECT_THROW(classes->ArticleExistant(n), EExceptionArticleInexistant);
    TXiClasses::TArticle* article = nullptr;
    EXPECT_FALSE(classes->TrouverArticle(n, article));
    EXPECT_TRUE(TXiClasses::EstNul(article));
    EXPECT_EQ(classes->GetArticle(n, caNil), nullptr);
    EXPECT_EQ(classes->GetArticle(n, caDefaut)->Contenu, TClasseCS{});
    EXPECT_EQ(classes->GetArticle(n, caDefaut2), classes->ArticleDefaut());
  }
  TClasseCS lu;
  EXPECT_TRUE(classes->LireArticle(n3, lu));
  EXPECT_EQ(lu.Nom, "5A");
  TXiClasses::TArticle* article = nullptr;
  EXPECT_TRUE(classes->TrouverArticle(n1, article));
  EXPECT_EQ(article->Contenu.Nom, "6A");
  EXPECT_EQ(classes->ArticleExistant(n1), article);
}

TEST_F(MembresTable, CheminControleEtEcritureLocale) {
  TClasseCS c;
  classes->LireArticleExistant(n1, c);
  c.Nom = "6B";  // the unique name index refuses it on both paths
  EXPECT_THROW(classes->ModifierArticle(n1, c), EExceptionModificationImpossible);
  EXPECT_FALSE(classes->EcrireArticle(n1, c));
  c.Ident = 40;  // the checked path guards the identifier, the local write does not look at it
  c.Nom = "6C";
  EXPECT_THROW(classes->ModifierArticle(n1, c), EExceptionModificationIdent);
  EXPECT_TRUE(classes->EcrireArticle(n1, c));
  EXPECT_EQ(classes->IdentDeNumero(n1), 40u);
  TClasseCS nouveau{5, "x"};
  classes->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau, TClasseCS{});
}

TEST_F(MembresTable, RecherchesEtParcoursDIndex) {
  TXiClasses::TIndex* index = classes->IndexNom;
  TClasseCS cle{0, "6B"};
  EXPECT_EQ(index->ChercherNumeros(cle).Items(), (std::vector<uint32_t>{n2}));
  EXPECT_EQ(index->ChercherPremier(cle), n2);
  EXPECT_EQ(index->Nombre(cle, 0), 1);
  EXPECT_EQ(index->LirePremier(cle), n2);
  EXPECT_EQ(cle.Ident, classes->IdentDeNumero(n2));  // the record found is copied over the key
  TClasseCS absent{0, "4A"};
  EXPECT_TRUE(index->ChercherNumeros(absent).Items().empty());
  EXPECT_EQ(index->ChercherPremier(absent), 0u);
  EXPECT_EQ(index->LirePremier(absent), 0u);
  EXPECT_EQ(absent.Nom, "4A");
  // From a key that no article holds, the walk starts where it would stand and runs to the end.
  TClasseCS depart{0, "5Z"};
  TypeParcoursXi<TClasseCS> p = index->Parcourir(depart);
  EXPECT_EQ(p.Article, nullptr);
  std::vector<std::string> noms;
  TClasseCS lu;
  while (p.ParcoursSuivant(lu)) {
    noms.push_back(lu.Nom);
    EXPECT_EQ(&p.Article->Contenu, classes->Contenu(p.Numero));
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"6A", "6B"}));
  EXPECT_EQ(p.Article, nullptr);
  std::vector<uint32_t> ordre;
  for (TypeParcoursXi<TClasseCS> t = index->ParcourirTout(); t.ParcoursSuivant();) ordre.push_back(t.Numero);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{n3, n1, n2}));
  ASSERT_TRUE(classes->SupprimerArticleLocal(n1));
  ordre.clear();
  for (TypeParcoursXi<TClasseCS> t = classes->ParcourirTout(); t.ParcoursSuivant();) ordre.push_back(t.Numero);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{n2, n3}));
}

}  // namespace
}  // namespace korvo
