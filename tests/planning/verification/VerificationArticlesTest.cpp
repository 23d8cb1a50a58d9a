// Unit checks, reference correctors and the loop of one article check on one article: report entries, repairs,
// the stop on the first error, deleted articles and the bound on corrections that cure nothing.
#include "planning/verification/CorrecteurArticle.h"
#include "planning/verification/Verification.h"
#include "planning/verification/VerificationArticles.h"

#include <gtest/gtest.h>

#include <functional>

#include "TablesEssai.h"

namespace korvo::tests {

struct TAdresseEssai {
  uint32_t NumeroPays = 0;
  std::string Ville;
};
BOOST_DESCRIBE_STRUCT(TAdresseEssai, (), (NumeroPays, Ville))

struct TPersonneEssai {
  uint32_t Ident = 0;
  int32_t Age = 0;
  TAdresseEssai Adresse;
};
BOOST_DESCRIBE_STRUCT(TPersonneEssai, (), (Ident, Age, Adresse))

class TXiPersonnesEssai : public TXiClientServeur<TPersonneEssai> {
  KORVO_CLASSE(TXiPersonnesEssai, TXiClientServeur<TPersonneEssai>)
};

namespace {

// A check whose test and correction the case gives.
class TVerifEssai : public TVerificationArticle {
  KORVO_CLASSE(TVerifEssai, TVerificationArticle)
 public:
  using TFonction = std::function<TRef<IErreur>(TVerifEssai&, uint32_t, TOptionsVerificationArticle*)>;
  TFonction FTest, FCorrection;
  int32_t Tests = 0, Corrections = 0;
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override {
    ++Tests;
    return FTest ? FTest(*this, numero, options) : nullptr;
  }
  TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override {
    ++Corrections;
    return FCorrection ? FCorrection(*this, numero, options) : TVerificationArticle::Corriger(numero, options);
  }
};

TRef<IErreur> Erreur(const char* texte) { return CreerErreurVerification(texte); }

struct EcoleArticles {
  EcoleArticles() {
    InitialiserVerification();
    classe = base.Classes->Creer(TClasseEcole{0, "6A"});
    for (int i = 1; i <= 5; ++i) base.Eleves->Creer(TEleveEcole{0, "E" + std::to_string(i), classe});
  }
  TBaseEcole base;
  uint32_t classe = 0;
};

TEST(VerificationArticles, CasDeLaBoucle) {
  const TVerifEssai::TFonction echoue = [](TVerifEssai&, uint32_t, TOptionsVerificationArticle*) {
    return Erreur("faux");
  };
  const TVerifEssai::TFonction leve = [](TVerifEssai&, uint32_t, TOptionsVerificationArticle*) -> TRef<IErreur> {
    throw Exception("boum");
  };
  // Fails twice, then passes; the correction asks for a new test.
  const TVerifEssai::TFonction deuxFois = [](TVerifEssai& v, uint32_t, TOptionsVerificationArticle*) {
    return v.Tests <= 2 ? Erreur(v.Tests == 1 ? "un" : "deux") : nullptr;
  };
  const TVerifEssai::TFonction retester = [](TVerifEssai&, uint32_t, TOptionsVerificationArticle* o) {
    o->FContinuer = true;
    return TRef<IErreur>();
  };
  const TVerifEssai::TFonction supprimer = [](TVerifEssai& v, uint32_t n, TOptionsVerificationArticle*) {
    return v.SuppressionArticle(n);
  };
  const TVerifEssai::TFonction correctionLeve =
      [](TVerifEssai&, uint32_t, TOptionsVerificationArticle*) -> TRef<IErreur> { throw Exception("panne"); };
  struct Cas {
    const char* nom;
    uint8_t options;
    TVerifEssai::TFonction test, correction;
    std::string texte;  // after "TVerifEssai>TXiElevesEcole>3> ", without the final sign; empty: no entry
    int32_t corrections;
    bool interrompu;
    bool existe;
  };
  const std::string b = "\r\n";
  const Cas cas[] = {
      {"rien a signaler", 9, nullptr, nullptr, "", 0, false, true},
      {"constat sans reparation", 8, echoue, nullptr, "faux", 0, false, true},
      {"constat, correction de base", 9, echoue, nullptr, "faux", 1, false, true},
      {"test qui leve, meme avec reparation", 9, leve, nullptr, "EXCEPTION SUR TEST VÉRIFICATEUR : boum", 0, false,
       true},
      {"arret a la premiere erreur, pas de reparation", 3, echoue, nullptr, "faux", 0, true, true},
      {"deux echecs d'une verification, une entree", 1, deuxFois, retester, "un" + b + "deux", 2, false, true},
      {"article supprime par la correction", 1, echoue, supprimer, "faux" + b + "Suppression article effectuée", 1,
       false, false},
      {"correction qui leve", 1, echoue, correctionLeve, "faux" + b + "EXCEPTION SUR CORRECTION VÉRIFICATEUR : panne",
       1, false, true},
      {"correction sans effet: borne", 1, echoue, retester,
       "faux" + b + "faux" + b + "faux" + b + "faux" + b + "Correction sans effet après 3 essais", 3, false, true},
  };
  for (const Cas& c : cas) {
    EcoleArticles e;
    TVerifEssai v;
    v.Init(nullptr, CreerAccesArticles<TEleveEcole>(e.base.Eleves.get()));
    v.FTest = c.test;
    v.FCorrection = c.correction;
    auto options = CreerRef<TOptionsVerificationArticle>(c.options, std::vector<TRef<TRapportVerification>>{});
    std::string texte;
    TVerificationArticles::VerifierLArticleNumero(&v, 3, texte, options.get());
    EXPECT_EQ(texte, c.texte.empty() ? "" : "TVerifEssai>TXiElevesEcole>3> " + c.texte + "\u00A4") << c.nom;
    EXPECT_EQ(v.Corrections, c.corrections) << c.nom;
    EXPECT_EQ(options->GetInterrompu(), c.interrompu) << c.nom;
    EXPECT_EQ(e.base.Eleves->ArticleExiste(3), c.existe) << c.nom;
  }
}

TEST(VerificationArticles, LigneOctetParOctetEtEntreesSuivantes) {
  EcoleArticles e;
  TVerifEssai v;
  v.Init(nullptr, CreerAccesArticles<TEleveEcole>(e.base.Eleves.get()));
  v.FTest = [](TVerifEssai&, uint32_t n, TOptionsVerificationArticle*) {
    return n == 4 ? Erreur("é") : TRef<IErreur>();
  };
  auto options = CreerRef<TOptionsVerificationArticle>(uint8_t{8}, std::vector<TRef<TRapportVerification>>{});
  std::string texte;
  TVerificationArticles::VerifierLArticleNumero(&v, 4, texte, options.get());
  const std::string attendu = "TVerifEssai>TXiElevesEcole>4> \xC3\xA9\xC2\xA4";
  EXPECT_EQ(texte, attendu);
  // A second entry follows after CR LF; no options, no run.
  TVerificationArticles::VerifierLArticleNumero(&v, 4, texte, options.get());
  EXPECT_EQ(texte, attendu + "\r\n" + attendu);
  TVerificationArticles::VerifierLArticleNumero(&v, 4, texte, nullptr);
  EXPECT_EQ(texte, attendu + "\r\n" + attendu);
  // A missing article is not tested.
  const int32_t tests = v.Tests;
  TVerificationArticles::VerifierLArticleNumero(&v, 99, texte, options.get());
  EXPECT_EQ(v.Tests, tests);
}

TEST(VerificationUnitaire, ErreurStandardEtChainage) {
  TVerifEssai article;
  EXPECT_FALSE(article.GenerationErreurStandard("x", 0));
  ASSERT_TRUE(article.GenerationErreurStandard("x", 2));
  EXPECT_EQ(article.GenerationErreurStandard("x", 2)->GetTexte(), "x");
  TVerificationTable table;
  EXPECT_TRUE(table.GenerationErreurStandard("x", 0));

  std::string texte;
  TRef<IErreur> erreur = Erreur("mère");
  erreur->AjouterResultat(CreerErreur("fille 1").get());
  erreur->AjouterResultat(CreerErreur("fille 2").get());
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(texte, "mère\r\nfille 1\r\nfille 2");
  TRef<IErreur> rien;
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, rien);
  TRef<IErreur> autre = Erreur("autre");
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, autre);
  EXPECT_EQ(texte, "mère\r\nfille 1\r\nfille 2\r\nautre");
}

TEST(VerificationUnitaire, SuppressionEtModificationControlees) {
  EcoleArticles e;
  TVerifEssai v;
  v.Init(nullptr, CreerAccesArticles<TEleveEcole>(e.base.Eleves.get()));
  EXPECT_EQ(v.SuppressionArticle(2)->GetTexte(), "Suppression article effectuée");
  EXPECT_FALSE(e.base.Eleves->ArticleExiste(2));
  EXPECT_EQ(v.SuppressionArticle(2)->GetTexte().rfind("Suppression article impossible (", 0), 0u);
  TEleveEcole eleve = *e.base.Eleves->Contenu(3);
  eleve.Nom = "Nouveau";
  EXPECT_EQ(v.ModificationArticle(3, &eleve)->GetTexte(), "Modification article effectuée");
  EXPECT_EQ(e.base.Eleves->Contenu(3)->Nom, "Nouveau");
  eleve.Classe = 999;  // a reference to nothing is refused
  EXPECT_EQ(v.ModificationArticle(3, &eleve)->GetTexte().rfind("Modification article impossible (", 0), 0u);
  EXPECT_EQ(e.base.Eleves->Contenu(3)->Classe, e.classe);

  // A referenced class cannot be deleted.
  TVerifEssai c;
  c.Init(nullptr, CreerAccesArticles<TClasseEcole>(e.base.Classes.get()));
  EXPECT_EQ(c.SuppressionArticle(e.classe)->GetTexte().rfind("Suppression article impossible (", 0), 0u);
  EXPECT_TRUE(e.base.Classes->ArticleExiste(e.classe));
}

TEST(CorrecteurArticle, InitialisationEtCorrections) {
  EcoleArticles e;
  auto acces = CreerAccesArticles<TEleveEcole>(e.base.Eleves.get());
  // Only an existing Cardinal field.
  for (const char* champ : {"Nom", "Inconnu", ""})
    EXPECT_FALSE(CreerRef<TCorrecteurArticle>(champ)->Initialiser(nullptr, acces)) << champ;
  auto neutre = CreerRef<TCorrecteurArticle>("Classe");
  ASSERT_TRUE(neutre->Initialiser(nullptr, acces));
  EXPECT_EQ(neutre->GetChamp()->FNomChamp, "Classe");
  EXPECT_FALSE(neutre->Corriger(1));

  uint32_t autre = e.base.Classes->Creer(TClasseEcole{0, "6B"});
  auto modif = CreerRef<TCorrecteurModification>("Classe", autre);
  ASSERT_TRUE(modif->Initialiser(nullptr, acces));
  EXPECT_EQ(modif->Corriger(99)->GetTexte(), "Modification article impossible - Numero invalide");
  EXPECT_EQ(modif->Corriger(1)->GetTexte(), "Modification article effectuée");
  EXPECT_EQ(e.base.Eleves->Contenu(1)->Classe, autre);
  EXPECT_EQ(e.base.Eleves->Contenu(1)->Nom, "E1");
  modif->FValeur = 12345;  // a class that does not exist: refused by the checked modification
  EXPECT_EQ(modif->Corriger(1)->GetTexte().rfind("Modification article impossible (", 0), 0u);
  EXPECT_EQ(e.base.Eleves->Contenu(1)->Classe, autre);

  auto suppression = CreerRef<TCorrecteurSuppression>("Classe");
  ASSERT_TRUE(suppression->Initialiser(nullptr, acces));
  EXPECT_EQ(suppression->Corriger(5)->GetTexte(), "Suppression article effectuée");
  EXPECT_FALSE(e.base.Eleves->ArticleExiste(5));
  EXPECT_EQ(suppression->Corriger(5)->GetTexte().rfind("Suppression article impossible (", 0), 0u);
}

// A field of a sub-record is named with a dot; only a Cardinal qualifies.
TEST(CorrecteurArticle, ChampDeSousEnregistrement) {
  auto personnes = Creer<TXiPersonnesEssai>();
  const uint32_t n = personnes->Creer(TPersonneEssai{0, 40, {7, "Lyon"}});
  auto acces = CreerAccesArticles<TPersonneEssai>(personnes.get());
  EXPECT_FALSE(CreerRef<TCorrecteurModification>("Age", 1)->Initialiser(nullptr, acces));
  EXPECT_FALSE(CreerRef<TCorrecteurModification>("Adresse.Ville", 1)->Initialiser(nullptr, acces));
  auto modif = CreerRef<TCorrecteurModification>("Adresse.NumeroPays", 0);
  ASSERT_TRUE(modif->Initialiser(nullptr, acces));
  EXPECT_EQ(modif->Corriger(n)->GetTexte(), "Modification article effectuée");
  EXPECT_EQ(personnes->Contenu(n)->Adresse.NumeroPays, 0u);
  EXPECT_EQ(personnes->Contenu(n)->Adresse.Ville, "Lyon");
  EXPECT_EQ(personnes->Contenu(n)->Age, 40);
}

}  // namespace
}  // namespace korvo::tests
