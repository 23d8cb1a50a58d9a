// The base verifier on the school base: the outcomes of a report, a repair and a stop at the first error with a
// pupil whose class reference is broken, the automatic runs (interval, flag, empty set), the yield to waiting
// input, the cost list and the run after reading.
#include "planning/verification/VerificateurBase.h"
#include "planning/verification/Verification.h"

#include <gtest/gtest.h>

#include "BaseTransEssai.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {
namespace {

// Counts the articles it sees; fails on pupils named "faux".
class TCompteEleves : public TVerificationArticle {
  KORVO_CLASSE(TCompteEleves, TVerificationArticle)
 public:
  std::vector<uint32_t> Vus;
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    Vus.push_back(numero);
    const auto* eleve = static_cast<const TEleveEcole*>(FAcces->Contenu(numero));
    return eleve->Nom == "faux" ? GenerationErreurStandard("nom refusé", numero) : nullptr;
  }
};

class TVerificateurEleves : public TVerificateurTable {
  KORVO_CLASSE(TVerificateurEleves, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  uint32_t ClasseDeSecours = 1;
  TCompteEleves* Compte = nullptr;
  void AjouterVerificateurs() override {
    DeclarerCorrecteurReference(CreerRef<TCorrecteurModification>("Classe", ClasseDeSecours));
    auto compte = std::make_unique<TCompteEleves>();
    Compte = compte.get();
    AjouterVerificationArticle(std::move(compte));
  }
};

class TCompteClasses : public TVerificationArticle {
  KORVO_CLASSE(TCompteClasses, TVerificationArticle)
};

class TVerificateurClasses : public TVerificateurTable {
  KORVO_CLASSE(TVerificateurClasses, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  void AjouterVerificateurs() override { AjouterVerificationArticle(std::make_unique<TCompteClasses>()); }
};

class TVerificateurEcole : public TVerificateurBase {
  KORVO_CLASSE(TVerificateurEcole, TVerificateurBase)
 public:
  TVerificateurEcole(TBaseXiEcole* base, uint8_t automatiques, bool apresLecture, bool avecClasses = true)
      : TVerificateurBase(base, automatiques, apresLecture), FAvecClasses(avecClasses) {}
  TVerificateurEleves* Eleves = nullptr;

 protected:
  void CreerVerificateursTables() override {
    auto* base = static_cast<TBaseXiEcole*>(FBaseXi);
    if (FAvecClasses) AjouterVerificateurTable(Creer<TVerificateurClasses>(FBaseXi, true, base->Classes));
    auto eleves = Creer<TVerificateurEleves>(FBaseXi, true, base->Eleves);
    Eleves = eleves.get();
    AjouterVerificateurTable(std::move(eleves));
  }

 private:
  bool FAvecClasses;
};

// A class and `nombre` pupils; pupil 12 references a class that does not exist.
struct Ecole {
  explicit Ecole(uint32_t nombre = 20) {
    InitialiserVerification();
    classe = base->Classes->Creer(TClasseEcole{0, "6A"});
    for (uint32_t i = 1; i <= nombre; ++i) base->Eleves->Creer(TEleveEcole{0, "E" + std::to_string(i), classe});
  }
  void CasserEleve12() {
    TEleveEcole eleve = *base->Eleves->Contenu(12);
    eleve.Classe = 77;
    ASSERT_TRUE(base->Eleves->EcrireArticle(12, eleve));
  }
  TRef<TVerificateurEcole> Verificateur(uint8_t automatiques = 4, bool apresLecture = false, bool classes = true) {
    return TRef<TVerificateurEcole>(
        Creer<TVerificateurEcole>(base.get(), automatiques, apresLecture, classes).release());
  }
  std::unique_ptr<TBaseXiEcole> base{korvo::Creer<TBaseXiEcole>()};
  uint32_t classe = 0;
};

std::vector<std::string> Textes(IResultat* r) {
  std::vector<std::string> t;
  if (!r) return t;
  t.push_back(r->GetTexte());
  for (const auto& e : r->GetTousLesResultats()) t.push_back(e->GetTexte());
  return t;
}

const std::string kEnteteEleves =
    "---------------------------\r\nTABLE TXiElevesEcole\r\n---------------------------\r\nArticle numéro 12 : \r\n";

TEST(VerificateurBase, RapportReparationEtArret) {
  // Options 8: the broken reference is reported and pupil 12 is left out of the business checks.
  {
    Ecole e;
    e.CasserEleve12();
    auto v = e.Verificateur();
    TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(8);
    TRef<IErreur> r = v->Verifier(o.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(Textes(r.get()),
              (std::vector<std::string>{"DETECTION PROBLEMES !!", "DETECTION DE PROBLEMES DE REFERENCEMENTS",
                                        kEnteteEleves, "DETECTION PROBLEMES VERIFICATIONS METIERS",
                                        "TVerificateurEleves - Article n°12 non vérifié à cause d'erreurs de "
                                        "référencements\r\n"}));
    EXPECT_EQ(v->Eleves->Compte->Vus.size(), 19u);
    EXPECT_EQ(e.base->Eleves->Contenu(12)->Classe, 77u);
    EXPECT_FALSE(v->GetVerificationNecessaire());
  }
  // Options 9: the corrector repairs the reference, then the checks run on pupil 12 too.
  {
    Ecole e;
    e.CasserEleve12();
    auto v = e.Verificateur();
    TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(9);
    TRef<IErreur> r = v->Verifier(o.get());
    ASSERT_TRUE(r);
    const std::vector<std::string> t = Textes(r.get());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "DETECTION DE PROBLEMES DE REFERENCEMENTS");
    EXPECT_EQ(t[1].rfind(kEnteteEleves + "   ", 0), 0u) << t[1];
    EXPECT_NE(t[1].find(" - Modification article effectuée\r\n"), std::string::npos) << t[1];
    EXPECT_EQ(e.base->Eleves->Contenu(12)->Classe, e.classe);
    EXPECT_EQ(v->Eleves->Compte->Vus.size(), 20u);
  }
  // Options 10: the first table that reports ends the run; no business check runs.
  {
    Ecole e;
    e.CasserEleve12();
    e.base->Eleves->Creer(TEleveEcole{0, "faux", e.classe});
    auto v = e.Verificateur();
    TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(10);
    TRef<IErreur> r = v->Verifier(o.get());
    EXPECT_EQ(Textes(r.get()), (std::vector<std::string>{"DETECTION DE PROBLEMES DE REFERENCEMENTS", kEnteteEleves}));
    EXPECT_TRUE(v->Eleves->Compte->Vus.empty());
  }
}

TEST(VerificateurBase, ConstatMetierEtOptionsVides) {
  Ecole e;
  e.base->Eleves->Creer(TEleveEcole{0, "faux", e.classe});
  auto v = e.Verificateur();
  TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(8);
  TRef<IErreur> r = v->Verifier(o.get());
  EXPECT_EQ(Textes(r.get()), (std::vector<std::string>{"DETECTION PROBLEMES VERIFICATIONS METIERS",
                                                       "TCompteEleves>TXiElevesEcole>21> nom refusé\u00A4"}));
  // Options 0 through the business pass: nothing.
  TRef<IOptionsVerificationRapports> zero = CreerOptionsVerification(0);
  const size_t vus = v->Eleves->Compte->Vus.size();
  EXPECT_FALSE(v->GetVerificateurTable(e.base->Eleves)->VerifierSpecifiques(zero.get(), {}));
  EXPECT_EQ(v->Eleves->Compte->Vus.size(), vus);
  EXPECT_THROW(v->GetVerificateurTable(nullptr), EElementVerificationInexistant);
  EXPECT_THROW(v->AjouterVerificateurTable(Creer<TVerificateurEleves>(e.base.get(), false, e.base->Eleves)),
               EDoublonVerification);
}

TEST(VerificateurBase, ExecutionsAutomatiques) {
  Ecole e;
  e.base->Eleves->Creer(TEleveEcole{0, "faux", e.classe});
  auto v = e.Verificateur(4);
  int64_t maintenant = 100000;
  v->FHorloge = [&] { return maintenant; };
  auto vus = [&] { return v->Eleves->Compte->Vus.size(); };

  EXPECT_TRUE(v->Verifier(nullptr));  // first automatic run
  EXPECT_EQ(vus(), 21u);
  // After errors the flag is False: an automatic run does nothing, an explicit complete run still runs.
  EXPECT_FALSE(v->GetVerificationNecessaire());
  maintenant += 5000;
  EXPECT_FALSE(v->Verifier(nullptr));
  EXPECT_EQ(vus(), 21u);
  TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(8);
  EXPECT_TRUE(v->Verifier(o.get()));
  EXPECT_EQ(vus(), 42u);

  // The interval: 1,999 ms after the last automatic run nothing, 2,000 ms a run.
  v->SetVerificationNecessaire(true);
  maintenant += 1999;
  EXPECT_FALSE(v->Verifier(nullptr));
  EXPECT_EQ(vus(), 42u);
  maintenant += 1;
  EXPECT_TRUE(v->Verifier(nullptr));
  EXPECT_EQ(vus(), 63u);

  // An empty automatic set never runs.
  auto vide = e.Verificateur(0);
  vide->FHorloge = [&] { return maintenant; };
  maintenant += 100000;
  EXPECT_FALSE(vide->Verifier(nullptr));
  EXPECT_TRUE(vide->Eleves->Compte->Vus.empty());
}

// With a message waiting on the main loop an automatic run stops at the next multiple of 150; a repair or a complete
// run goes to the end.
TEST(VerificateurBase, CedeLaMainAuxMessagesEnAttente) {
  Ecole e(10000);
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  struct Cas {
    uint8_t automatiques;
    size_t vus;
  };
  for (const Cas& c : {Cas{4, 149}, Cas{4 | OV_Reparer, 10000}, Cas{4 | OV_Complete, 10000}}) {
    auto v = e.Verificateur(c.automatiques, false, false);
    boucle.Poster([] {});
    ASSERT_FALSE(boucle.FileVide());
    EXPECT_FALSE(v->Verifier(nullptr));
    EXPECT_EQ(v->Eleves->Compte->Vus.size(), c.vus) << int(c.automatiques);
    boucle.TraiterMessagesEnAttente();
  }
  // Nothing waiting: to the end.
  auto v = e.Verificateur(4, false, false);
  EXPECT_FALSE(v->Verifier(nullptr));
  EXPECT_EQ(v->Eleves->Compte->Vus.size(), 10000u);
}

// A table check whose repair never cures: the loop gives up after 3 corrections; a report run corrects nothing.
class TTableIncurable : public TVerificationTable {
  KORVO_CLASSE(TTableIncurable, TVerificationTable)
 public:
  int32_t Corrections = 0;
  TRef<IErreur> Tester(TOptionsVerificationArticle*) override { return GenerationErreurStandard("incurable", 0); }
  TRef<IErreur> Corriger(TOptionsVerificationArticle* options) override {
    ++Corrections;
    options->FContinuer = true;
    return nullptr;
  }
};

TEST(VerificateurTable, VerificationDeTableBornee) {
  struct Cas {
    uint8_t options;
    int32_t corrections;
    std::string texte;
  };
  const std::string b = "\r\n";
  for (const Cas& c : {Cas{9, 3,
                           "incurable" + b + "incurable" + b + "incurable" + b + "incurable" + b +
                               "Correction sans effet après 3 essais"},
                       Cas{8, 0, "incurable"}, Cas{11, 0, "incurable"}}) {
    Ecole e;
    auto t = Creer<TVerificateurTable>(e.base.get(), false, e.base->Classes);
    auto incurable = std::make_unique<TTableIncurable>();
    TTableIncurable* v = incurable.get();
    t->AjouterVerificationUnitaire(std::move(incurable));
    TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(c.options);
    TRef<IErreur> r = t->VerifierSpecifiques(o.get(), {});
    ASSERT_TRUE(r) << int(c.options);
    EXPECT_EQ(r->GetTexte(), c.texte) << int(c.options);
    EXPECT_EQ(v->Corrections, c.corrections) << int(c.options);
  }
}

// One table repaired with its own declarations, or with given checks only (no correctors then).
TEST(VerificateurTable, CorrigerUnitaire) {
  {
    Ecole e;
    e.CasserEleve12();
    e.base->Eleves->Creer(TEleveEcole{0, "faux", e.classe});
    TRef<IResultat> liste;
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(e.base.get(), CreerAccesArticles(e.base->Eleves), {},
                                                              liste);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->GetTexte(), "RÉSUMÉ CORRECTIONS");
    const std::vector<std::string> t = Textes(liste.get());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].rfind(kEnteteEleves, 0), 0u) << t[1];
    EXPECT_EQ(t[2], "TCompteEleves>TXiElevesEcole>21> nom refusé\u00A4");
    EXPECT_EQ(e.base->Eleves->Contenu(12)->Classe, e.classe);
  }
  {
    Ecole e;
    e.CasserEleve12();
    TRef<IResultat> liste = CreerErreur("déjà");
    std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
    verifications.push_back(std::make_unique<TCompteEleves>());
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(e.base.get(), CreerAccesArticles(e.base->Eleves),
                                                              std::move(verifications), liste);
    EXPECT_EQ(Textes(liste.get()), (std::vector<std::string>{"déjà", kEnteteEleves}));
    EXPECT_EQ(e.base->Eleves->Contenu(12)->Classe, 77u);
  }
}

TEST(VerificateurBase, TopDixPremierRencontreEnTete) {
  Ecole e;
  auto v = e.Verificateur();
  auto& classes = *v->GetVerificateurTable(e.base->Classes);
  auto& eleves = *v->GetVerificateurTable(e.base->Eleves);
  classes.VerificationsArticles()[0]->FTickCount = 5;
  eleves.VerificationsArticles()[0]->FTickCount = 5;
  EXPECT_EQ(v->LignesTopDix(12), (std::vector<std::string>{
                                     "TOP 10 des durées de vérificateurs (total = 12 ms) :",
                                     "   1 : 5 ms pour le vérificateur n°1 de la table TXiClassesEcole",
                                     "   2 : 5 ms pour le vérificateur n°1 de la table TXiElevesEcole",
                                 }));
  EXPECT_EQ(eleves.VerificationsArticles()[0]->FTickCount, 0u);
}

TEST(VerificateurBase, ApresLectureRapportSeulement) {
  Ecole e;
  e.CasserEleve12();
  EXPECT_FALSE(e.Verificateur(4, false)->VerifierApresLecture());
  auto v = e.Verificateur(4, true);
  TRef<IResultat> r = v->VerifierApresLecture();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetTexte(), "---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
  ASSERT_EQ(r->NombreResultats(), 1);
  EXPECT_EQ(r->GetResultats()[0]->GetTexte(), "DETECTION PROBLEMES !!");
  // Report only: the reference stays broken.
  EXPECT_EQ(e.base->Eleves->Contenu(12)->Classe, 77u);
}

}  // namespace
}  // namespace korvo::tests
