// Evaluation and evaluator: diagnoses and values of a coordinate, the best weeks against a brute force, the
// building of constraints and what is freed when something raises.
#include "planning/placement/CalEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "DoublesEvaluation.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using essais::TContexteEvalEssai;
using essais::TContexteMasterEssai;
using essais::TContrainteEssai;
using essais::TEvaluateurEssai;
using essais::TEvaluationEssai;
using essais::TInitialiseurEssai;
using essais::TMetaContrainteEssai;
using essais::TMetaContrainteEssai2;

// The generators and the constraint counter start clean in every test.
class CalEvaluationTest : public testing::Test {
 protected:
  void SetUp() override {
    TMetaContrainteEssai::Generateur = nullptr;
    TMetaContrainteEssai2::Generateur = nullptr;
    TMetaContrainteEssai::Journal.clear();
    TInitialiseurEssai::Applications = 0;
  }
  void TearDown() override {
    SetUp();
    EXPECT_EQ(TContrainteEssai::Vivantes, 0);
  }
  static std::unique_ptr<TContrainteEssai> Contrainte(TContexteEval& ctx, TypeSymptome s, const TypeDomaine& d) {
    auto c = std::make_unique<TContrainteEssai>(&ctx);
    c->Diagnostic = [s, d](const TypeCoordGrille&, TDiagnosticPlace& diag) {
      TypeElementDiagnostic e;
      e.InitPourCours(s, d);
      diag.Ajouter(e);
    };
    return c;
  }
  static TEvaluateurEssai Evaluateur(std::vector<TClasse> AInitialiseurs = {}) {
    return TEvaluateurEssai(std::move(AInitialiseurs),
                            {TMetaContrainteEssai::ClasseStatique(), TMetaContrainteEssai2::ClasseStatique()});
  }
};

TEST_F(CalEvaluationTest, DiagnosticHorsGrilleEtDiagnosticComplet) {
  TContexteMasterEssai master(5, 12);
  TEvaluationEssai eval(std::make_unique<TContexteEvalEssai>(master, 1, 2));
  auto c = Contrainte(eval.Contexte(), _DOccupe, De(1, 4));
  TContrainteEssai* contrainte = c.get();
  eval.AjouterContrainte(std::move(c));
  TDiagnosticPlaceCours diag(De(1, 10), false);

  EXPECT_TRUE(eval.GetDiagnosticPlace({1, 10}, diag, false));
  EXPECT_EQ(diag.Symptomes(), TypeSymptomes{_DOccupe});
  // (1, 11) is no start for two slots.
  EXPECT_FALSE(eval.GetDiagnosticPlace({1, 11}, diag, false));
  ASSERT_EQ(diag.NombreElements(), 1);
  EXPECT_EQ(diag.Element(0).Symptome, _DHorsGrille);
  EXPECT_EQ(diag.Element(0).Domaine, DomaineAnneeComplete);
  EXPECT_EQ(contrainte->Diagnostics, 1);

  // Nothing left to diagnose: returned as it is, inside or outside the grid.
  diag.ClearPourDomaine(DomaineVide);
  EXPECT_FALSE(eval.GetDiagnosticPlace({1, 11}, diag, true));
  EXPECT_TRUE(eval.GetDiagnosticPlace({1, 1}, diag, true));
  EXPECT_EQ(diag.NombreElements(), 0);
  EXPECT_EQ(contrainte->Diagnostics, 1);
  eval.GetDiagnosticPlacePourDomaine({1, 1}, diag, Semaines({3}));
  EXPECT_EQ(diag.NombreElements(), 1);
  EXPECT_EQ(diag.DomaineDiag(), Semaines({3}));

  EXPECT_EQ(eval.Dump(&diag, "> ", {1, 1}), "> <1, 1> --\n>         [_DOccupe]");
  diag.Clear();
  EXPECT_EQ(eval.Dump(&diag, "> ", {1, 1}), "> <1, 1> -- ok");
  EXPECT_EQ(eval.Dump(nullptr, "", {0, 2}), "<0, 2> -- ok");
}

TEST_F(CalEvaluationTest, ValeurPlaceEtGenantsDirectsEtEnfants) {
  TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10);
  TContexteMasterEssai master(5, 12);
  TEvaluationEssai eval(std::make_unique<TContexteEvalEssai>(master, 1, 1));
  auto c = Contrainte(eval.Contexte(), _DVoeuCours, Semaines({1}));
  c->Valeur = [](const TypeCoordGrille&, TValeurPlace& v) {
    static_cast<TValeurPlaceCours&>(v).AjouterValeur(1, GVP_VoeuxCours, Semaines({1}));
  };
  eval.AjouterContrainte(std::move(c));
  // A child on the same master adds its symptoms and values.
  auto fils = std::make_unique<TEvaluationEssai>(std::make_unique<TContexteEvalEssai>(master, 2, 1));
  auto cf = Contrainte(fils->Contexte(), _DPauses, Semaines({2}));
  cf->Valeur = [](const TypeCoordGrille&, TValeurPlace& v) {
    static_cast<TValeurPlaceCours&>(v).AjouterValeur(1, GVP_VoeuxCours, Semaines({1}));
  };
  fils->AjouterContrainte(std::move(cf));
  std::vector<std::unique_ptr<TEvaluation>> enfants;
  enfants.push_back(std::move(fils));
  enfants.push_back(nullptr);
  eval.SetEvaluationsFils(std::move(enfants));

  TValeurPlaceCours v;
  v.AjouterValeur(1, GVP_VoeuxRessource, Semaines({5}));
  eval.GetValeurPlace(CoordHorsGrille(), v, false);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[4], 0);  // cleared, nothing added
  eval.GetValeurPlace({0, 0}, v, false);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[0], 100);
  eval.GetValeurPlace({0, 0}, v, true);
  EXPECT_EQ(v.EstimerAncienneValeur(DomaineVide)[0], 200);

  TDiagnosticPlaceCours diag(De(1, 52), false);
  eval.GetDiagnosticPlace({0, 0}, diag, false);
  EXPECT_EQ(diag.Symptomes(), (TypeSymptomes{_DVoeuCours, _DPauses}));

  EXPECT_TRUE(eval.GetGenantsDirects({0, 0}, DomaineVide).empty());
  eval.Contexte().AjouterGenantDirect({0, 0}, 7, Semaines({3}));
  EXPECT_EQ(eval.GetGenantsDirects({0, 0}, DomaineVide), (TypeNumerosEtDomaines{{7, Semaines({3}), 1}}));
}

TEST_F(CalEvaluationTest, PlacesPossiblesParJour) {
  TContexteMasterEssai master(3, 4);
  TEvaluationEssai eval(std::make_unique<TContexteEvalEssai>(master, 1, 2));
  auto c = std::make_unique<TContrainteEssai>(&eval.Contexte());
  c->Diagnostic = [](const TypeCoordGrille& coord, TDiagnosticPlace& d) {
    TypeElementDiagnostic e;
    e.InitPourCours(coord.Jour == 1 && coord.Horaire > 0 ? _DOccupe : _DVoeuCours, De(1, 3));
    d.Ajouter(e);
  };
  eval.AjouterContrainte(std::move(c));
  TDiagnosticPlaceCours diag(De(1, 52), false);
  const TMappingIntegerInteger parJour = eval.PlacesPossiblesParJour(diag);
  EXPECT_EQ(parJour.Count(), 3);
  EXPECT_EQ(parJour.GetValue(0), 3);
  EXPECT_EQ(parJour.GetValue(1), 1);
  EXPECT_EQ(parJour.GetValue(2), 3);
  int32_t jour = -1;
  EXPECT_TRUE(parJour.HasValue(1, jour));
  EXPECT_EQ(jour, 1);
}

// Asks to be told of a residual completion, and saturates at the third week offered when asked to.
class TEvaluateurResidu : public TEvaluateurDomaine {
 public:
  TEvaluateurResidu(std::vector<TypeDomaine>& AResidus, bool ASaturer) : FResidus(AResidus), FSaturer(ASaturer) {}
  void ContribuerSemaine(int32_t, TypeValeurSemaine&) override {}
  TypeAcceptationSemaine AccepterSemaine(int32_t, bool, const TypeDomaine& ADomaineSupp) override {
    return FSaturer && ADomaineSupp.NombreSemaines() == 2 ? TypeAcceptationSemaine::cSemaineRefuseeSaturation
                                                          : TypeAcceptationSemaine::cSemaineAcceptee;
  }
  void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) override {
    FResidus.push_back(ADomaineTeste);
  }

 private:
  std::vector<TypeDomaine>& FResidus;
  bool FSaturer;
};

TEST_F(CalEvaluationTest, MeilleurDomaineVideSaturationEtResidu) {
  TContexteMasterEssai master(5, 12, De(1, 30));
  std::vector<TypeDomaine> residus;
  for (bool saturer : {false, true}) {
    TEvaluationEssai eval(std::make_unique<TContexteEvalEssai>(master, 1, 1));
    auto c = Contrainte(eval.Contexte(), _DOccupeVerrouille, Semaines({9}));  // category 4: never taken
    c->Evaluateur = [&residus, saturer] { return std::make_unique<TEvaluateurResidu>(residus, saturer); };
    eval.AjouterContrainte(std::move(c));
    TypeDomaine imp;
    TypeCategoriesSymptomes cats;
    cats.Ajouter(9);
    EXPECT_EQ(eval.MeilleurDomaine({1, 1}, DomaineVide, true, imp, cats), DomaineVide);
    EXPECT_TRUE(cats.EstVide());
    EXPECT_EQ(eval.MeilleurDomaine({1, 1}, De(1, 6), true, imp, cats), saturer ? De(1, 2) : De(1, 6));
    EXPECT_TRUE(cats.Contient(0));
    // Only the refused week 9 (and week 40, not evaluated) on offer: all refused.
    EXPECT_EQ(eval.MeilleurDomaine({1, 1}, Semaines({9, 40}), true, imp, cats), DomaineVide);
    EXPECT_EQ(imp, Semaines({9}));
    EXPECT_EQ(eval.MeilleurDomaine({1, 1}, Semaines({9}), false, imp, cats), DomaineVide);
  }
  // Each evaluation completed twice in residual mode: over nothing, then over the weeks asked less the impossible.
  EXPECT_EQ(residus, (std::vector<TypeDomaine>{DomaineVide, Semaines({40}), DomaineVide, Semaines({40})}));
}

TEST_F(CalEvaluationTest, ConstructionDesContraintesDansLOrdre) {
  std::vector<TContrainteEssai*> creees;
  TMetaContrainteEssai::Generateur = [&](TContexteEval& ctx) {
    TypeListeContraintes l;
    for (bool garde : {true, false, true}) {
      auto c = Contrainte(ctx, _DPauses, Semaines({static_cast<int32_t>(creees.size()) + 1}));
      c->Reponse = garde;
      c->Categories = garde ? TypeCategoriesContraintes{}
                            : TypeCategoriesContraintes{TypeCategorieContrainte::cCategorieContrainteInterSemaine};
      creees.push_back(c.get());
      l.push_back(std::move(c));
    }
    return l;
  };
  TMetaContrainteEssai2::Generateur = [&](TContexteEval& ctx) {
    TypeListeContraintes l;
    auto c = Contrainte(ctx, _DOccupe, Semaines({9}));
    c->Categories = {TypeCategorieContrainte::cCategorieContrainteInterSemaine};
    creees.push_back(c.get());
    l.push_back(std::move(c));
    return l;
  };
  TEvaluateurEssai evaluateur = Evaluateur({TInitialiseurEssai::ClasseStatique()});
  std::unique_ptr<TEvaluation> eval =
      evaluateur.CreerEvaluation(5, std::make_unique<TContexteMasterEssai>(5, 12), 0, DomaineVide);
  EXPECT_EQ(TInitialiseurEssai::Applications, 1);
  EXPECT_EQ(eval->Contexte().ContexteMaster()->GrilleUser(), TypeGrille::Rectangle({0, 0}, {0, 11}));
  EXPECT_EQ(TMetaContrainteEssai::Journal, (std::vector<int32_t>{1, 2, 0}));  // generated, then cousinages
  ASSERT_EQ(eval->ContraintesAppliquees().size(), 3u);
  EXPECT_EQ(eval->ContraintesAppliquees()[0].get(), creees[0]);
  EXPECT_EQ(eval->ContraintesAppliquees()[1].get(), creees[2]);
  EXPECT_EQ(eval->ContraintesAppliquees()[2].get(), creees[3]);
  EXPECT_EQ(TContrainteEssai::Vivantes, 3);  // the refused one is freed at once
  EXPECT_TRUE(eval->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
  TDiagnosticPlaceCours diag(De(1, 52), false);
  eval->GetDiagnosticPlace({0, 0}, diag, false);
  EXPECT_EQ(diag.NombreElements(), 3);  // the refused constraint is never asked
}

// A master whose destruction is counted.
class TMasterCompte : public TContexteMasterEssai {
 public:
  TMasterCompte() : TContexteMasterEssai(5, 12) { ++Vivants; }
  ~TMasterCompte() override { --Vivants; }
  static inline int32_t Vivants = 0;
};

TEST_F(CalEvaluationTest, UnEchecNeLaisseRienDerriereLui) {
  TMetaContrainteEssai::Generateur = [](TContexteEval& ctx) {
    TypeListeContraintes l;
    for (int i = 0; i < 4; ++i) {
      auto c = std::make_unique<TContrainteEssai>(&ctx);
      c->Lever = i == 2;
      l.push_back(std::move(c));
    }
    return l;
  };
  TEvaluateurEssai evaluateur = Evaluateur();
  evaluateur.Cousinages = [](TContexteEvalEssai& ctx) {
    auto* r = ctx.AjouterRessource(3);
    for (uint32_t i = 0; i < 100; ++i)
      ctx.CreerCousinage(r, i, TypeDependanceCousinage::cFixe, {1, 1}, 1, De(1, 5), De(1, 5),
                         TDomaineDynArray(5, De(1, 2)));
  };
  EXPECT_THROW(evaluateur.CreerEvaluation(5, std::make_unique<TMasterCompte>(), 0, DomaineVide), std::runtime_error);
  EXPECT_EQ(TMasterCompte::Vivants, 0);
  EXPECT_EQ(TContrainteEssai::Vivantes, 0);
  // A course that does not exist: its context is never made, and the master goes too.
  EXPECT_THROW(evaluateur.CreerEvaluation(0, std::make_unique<TMasterCompte>(), 0, DomaineVide), std::invalid_argument);
  EXPECT_EQ(TMasterCompte::Vivants, 0);
  // The evaluation of several courses on one master keeps the master, also when one of them fails.
  TMasterCompte master;
  TMetaContrainteEssai::Generateur = nullptr;
  evaluateur.Contextes.clear();
  evaluateur.EvaluerMulti({3, 4, 5}, master);
  EXPECT_EQ(evaluateur.Contextes, (std::vector<uint32_t>{3, 4, 5}));
  EXPECT_THROW(evaluateur.EvaluerMulti({6, 0, 7}, master), std::invalid_argument);
  EXPECT_EQ(TMasterCompte::Vivants, 1);
  master.Placer(1, 2, Semaines({1}));
}

TEST_F(CalEvaluationTest, EvaluerMultiAppliqueLesInitialiseursUneFois) {
  TEvaluateurEssai evaluateur =
      Evaluateur({TInitialiseurEssai::ClasseStatique(), TInitialiseurEssai::ClasseStatique()});
  TContexteMasterEssai master(5, 12);
  evaluateur.EvaluerMulti({1, 2, 3}, master);
  EXPECT_EQ(TInitialiseurEssai::Applications, 2);
  EXPECT_EQ(TMetaContrainteEssai::Journal, (std::vector<int32_t>{1, 2, 0, 1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(master.GrilleUser(), TypeGrille::Rectangle({0, 0}, {0, 11}));
}

TEST_F(CalEvaluationTest, ClassesRefuseesParLEvaluateur) {
  EXPECT_THROW(TEvaluateurEssai({}, {TInitialiseurEssai::ClasseStatique()}), EArgumentException);
  EXPECT_THROW(TEvaluateurEssai({TMetaContrainteEssai::ClasseStatique()}, {}), EArgumentException);
  EXPECT_THROW(TEvaluateurEssai({}, {TMetaContrainte::ClasseStatique()}), EArgumentException);  // abstract
  EXPECT_THROW(TEvaluateurEssai({}, {nullptr}), EArgumentException);
}

// MeilleurDomaine against a brute force over random weeks: categories 0 to 7 (4 or 5 not forcable), values and
// mobile caps. The brute force sorts the weeks by (category, -value, week) and takes them one at a time.
TEST_F(CalEvaluationTest, MeilleurDomaineContreUneForceBrute) {
  std::mt19937 alea(1789);
  TContexteMasterEssai master(5, 12);
  for (int32_t cas = 0; cas < 10000; ++cas) {
    std::array<int32_t, 53> categorie{}, valeur{};
    for (int32_t w = 1; w <= 52; ++w) {
      categorie[static_cast<size_t>(w)] = alea() % 3 == 0 ? static_cast<int32_t>(alea() % 8) : 0;
      valeur[static_cast<size_t>(w)] = static_cast<int32_t>(alea() % 9) * 10 - 40;
    }
    const TypeCategorieSymptome nonForcable = alea() % 2 ? 4 : 5;
    const int32_t mobile = static_cast<int32_t>(alea() % 12);  // 0: not mobile
    TypeDomaine demande;
    for (int32_t w = 1; w <= 52; ++w)
      if (alea() % 10 < 7) demande.AjouterSemaine(w);

    TEvaluationEssai eval(std::make_unique<TContexteEvalEssai>(master, 1, 1));
    eval.NonForcableEssai = nonForcable;
    eval.NbSemainesMobiles = mobile;
    auto c = std::make_unique<TContrainteEssai>(&eval.Contexte());
    c->Diagnostic = [&](const TypeCoordGrille&, TDiagnosticPlace& d) {
      for (int32_t w = 1; w <= 52; ++w)
        if (categorie[static_cast<size_t>(w)] > 0) {
          TypeElementDiagnostic e;
          e.InitPourCours(static_cast<TypeSymptome>(categorie[static_cast<size_t>(w)]), Semaines({w}));
          d.Ajouter(e);
        }
    };
    c->Valeur = [&](const TypeCoordGrille&, TValeurPlace& v) {
      TypeIntegerParSemaine t{};
      for (int32_t w = 1; w <= 52; ++w) t[static_cast<size_t>(w - 1)] = valeur[static_cast<size_t>(w)];
      static_cast<TValeurPlaceCours&>(v).AjouterValeurs(t, GVP_AncienneValeurEvalRess, DomaineAnneeComplete);
    };
    eval.AjouterContrainte(std::move(c));
    TypeDomaine impossibles;
    TypeCategoriesSymptomes categories;
    const TypeDomaine choisies = eval.MeilleurDomaine({2, 2}, demande, false, impossibles, categories);

    std::vector<std::tuple<int32_t, int32_t, int32_t>> ordre;
    TypeDomaine attenduesImpossibles, attendues;
    TypeCategoriesSymptomes attenduesCategories;
    for (int32_t w = 1; w <= 52; ++w) {
      if (!demande.Contient(w)) continue;
      const int32_t cat = categorie[static_cast<size_t>(w)];
      ordre.emplace_back(cat, mobile > 0 ? -valeur[static_cast<size_t>(w)] : 0, w);
      if (cat != 0) attenduesImpossibles.AjouterSemaine(w);
    }
    std::sort(ordre.begin(), ordre.end());
    int32_t meilleure = -1;
    for (const auto& [cat, v, w] : ordre) {
      const bool nf = cat >= nonForcable;
      if (meilleure < 0) {
        if (nf) continue;
        meilleure = cat;
      } else if (cat != meilleure) {
        if (nf) continue;
        break;
      }
      if (mobile > 0 && attendues.NombreSemaines() >= mobile) break;
      attendues.AjouterSemaine(w);
      attenduesCategories.Ajouter(static_cast<TypeCategorieSymptome>(cat));
    }
    ASSERT_EQ(choisies, attendues) << cas;
    ASSERT_EQ(impossibles, attenduesImpossibles) << cas;
    ASSERT_EQ(categories, attenduesCategories) << cas;
  }
}

}  // namespace
}  // namespace korvo
