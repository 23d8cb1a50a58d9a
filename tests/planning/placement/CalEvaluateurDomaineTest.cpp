// Week evaluators: the categories of the place diagnosis, the cap of a mobile course and the place values.
#include "planning/placement/CalEvaluateurDomaine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "DoublesEvaluation.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using essais::TContexteEvalEssai;
using essais::TContexteMasterEssai;
using essais::TContrainteEssai;
using essais::TEvaluationEssai;
using A = TypeAcceptationSemaine;

// An evaluation whose weeks get the categories given (symptom k gives category k), and values when given.
struct Banc {
  TContexteMasterEssai Master{5, 12};
  std::unique_ptr<TEvaluationEssai> Evaluation;
  TContrainteEssai* Contrainte = nullptr;

  Banc(std::map<int32_t, int32_t> ACategories, TypeCategorieSymptome ANonForcable, int32_t AMobile = 0,
       std::map<int32_t, int32_t> AValeurs = {}) {
    Evaluation = std::make_unique<TEvaluationEssai>(std::make_unique<TContexteEvalEssai>(Master, 1, 1));
    Evaluation->NonForcableEssai = ANonForcable;
    Evaluation->NbSemainesMobiles = AMobile;
    auto c = std::make_unique<TContrainteEssai>(&Evaluation->Contexte());
    c->Diagnostic = [ACategories](const TypeCoordGrille&, TDiagnosticPlace& d) {
      for (auto [w, cat] : ACategories) {
        if (cat == 0) continue;
        TypeElementDiagnostic e;
        e.InitPourCours(static_cast<TypeSymptome>(cat), Semaines({w}));
        d.Ajouter(e);
      }
    };
    c->Valeur = [AValeurs](const TypeCoordGrille&, TValeurPlace& v) {
      TypeIntegerParSemaine valeurs{};
      for (auto [w, val] : AValeurs) valeurs[static_cast<size_t>(w - 1)] = val;
      static_cast<TValeurPlaceCours&>(v).AjouterValeurs(valeurs, GVP_AncienneValeurEvalRess, DomaineAnneeComplete);
    };
    Contrainte = c.get();
    Evaluation->AjouterContrainte(std::move(c));
  }
  TypeDomaine Meilleur(const TypeDomaine& d, TypeDomaine* impossibles = nullptr) {
    TypeDomaine imp;
    TypeCategoriesSymptomes cats;
    const TypeDomaine r = Evaluation->MeilleurDomaine({1, 1}, d, false, imp, cats);
    if (impossibles) *impossibles = imp;
    return r;
  }
};

TEST(CalEvaluateurDomaineTest, CategoriesZeroZeroTroisSaturentALaTroisieme) {
  Banc b({{3, 3}}, 5);
  TEvaluateurDomainePossibilite e(*b.Evaluation);
  e.Initialiser({1, 1}, De(1, 3));
  EXPECT_EQ(e.AccepterSemaine(1, false, DomaineVide), A::cSemaineAcceptee);
  EXPECT_EQ(e.AccepterSemaine(2, false, Semaines({1})), A::cSemaineAcceptee);
  EXPECT_EQ(e.AccepterSemaine(3, false, De(1, 2)), A::cSemaineRefuseeSaturation);
  TypeDomaine imp;
  EXPECT_EQ(b.Meilleur(De(1, 3), &imp), De(1, 2));
  EXPECT_EQ(imp, Semaines({3}));
}

TEST(CalEvaluateurDomaineTest, NonForcablesRefuseesSansSaturer) {
  Banc b({{1, 3}, {2, 7}, {3, 3}, {4, 7}}, 5);
  TEvaluateurDomainePossibilite e(*b.Evaluation);
  e.Initialiser({1, 1}, De(1, 4));
  EXPECT_EQ(e.AccepterSemaine(1, false, DomaineVide), A::cSemaineAcceptee);
  EXPECT_EQ(e.AccepterSemaine(3, false, DomaineVide), A::cSemaineAcceptee);
  EXPECT_EQ(e.AccepterSemaine(2, false, DomaineVide), A::cSemaineRefusee);
  EXPECT_EQ(e.AccepterSemaine(4, false, DomaineVide), A::cSemaineRefusee);
  EXPECT_EQ(b.Meilleur(De(1, 4)), Semaines({1, 3}));
}

TEST(CalEvaluateurDomaineTest, UnePremiereSemaineNonForcableLaissePasserLaSuivante) {
  Banc b({{1, 7}, {2, 3}}, 5);
  TEvaluateurDomainePossibilite e(*b.Evaluation);
  e.Initialiser({1, 1}, De(1, 3));
  EXPECT_EQ(e.AccepterSemaine(1, false, DomaineVide), A::cSemaineRefusee);
  EXPECT_EQ(e.AccepterSemaine(2, false, DomaineVide), A::cSemaineAcceptee);
  EXPECT_EQ(e.AccepterSemaine(3, false, DomaineVide), A::cSemaineRefuseeSaturation);  // category 0 after 3
  // A worse category wipes the value gathered before it.
  TypeValeurSemaine v = TypeValeurSemaine::Create(0, 40);
  e.ContribuerSemaine(2, v);
  EXPECT_EQ(v, TypeValeurSemaine::Create(3, 0));
  v = TypeValeurSemaine::Create(3, 40);
  e.ContribuerSemaine(3, v);
  EXPECT_EQ(v, TypeValeurSemaine::Create(3, 40));
}

TEST(CalEvaluateurDomaineTest, UnCoursMobilePrendSesMeilleuresSemaines) {
  Banc b({}, 5, 2, {{1, 10}, {2, 50}, {3, 30}, {4, 40}, {5, 20}});
  EXPECT_EQ(b.Meilleur(De(1, 5)), Semaines({2, 4}));
  TEvaluateurDomaineMobile mobile(2);
  EXPECT_EQ(mobile.AccepterSemaine(1, false, Semaines({1})), A::cSemaineAcceptee);
  EXPECT_EQ(mobile.AccepterSemaine(1, false, Semaines({1, 2})), A::cSemaineRefuseeSaturation);
  EXPECT_EQ(mobile.AccepterSemaine(1, false, Semaines({1, 2, 3})), A::cSemaineRefusee);
}

// Records the order in which the weeks are offered.
class TEspion : public TEvaluateurDomaine {
 public:
  explicit TEspion(std::vector<int32_t>& AOffertes) : FOffertes(AOffertes) {}
  void ContribuerSemaine(int32_t, TypeValeurSemaine&) override {}
  TypeAcceptationSemaine AccepterSemaine(int32_t w, bool, const TypeDomaine&) override {
    FOffertes.push_back(w);
    return A::cSemaineAcceptee;
  }

 private:
  std::vector<int32_t>& FOffertes;
};

TEST(CalEvaluateurDomaineTest, LaMeilleureValeurEstOfferteDAbord) {
  Banc b({}, 5, 10, {{1, 10}, {2, 40}, {3, 10}});
  std::vector<int32_t> offertes;
  b.Contrainte->Evaluateur = [&] { return std::make_unique<TEspion>(offertes); };
  EXPECT_EQ(b.Meilleur(De(1, 3)), De(1, 3));
  EXPECT_EQ(offertes, (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(TypeValeurSemaine::Create(3, 40).EnDeuxIntegers(), (TypeDeuxIntegers{3, -40}));
  EXPECT_EQ(TypeValeurSemaine::DepuisDeuxIntegers({3, -40}), TypeValeurSemaine::Create(3, 40));
  EXPECT_TRUE(TypeValeurSemaine::Create(1, 0).EstCategorieImpossible());
}

}  // namespace
}  // namespace korvo
