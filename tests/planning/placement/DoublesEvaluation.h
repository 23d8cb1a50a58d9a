// Test doubles of the product layer of an evaluation: diagnoses whose categories the test chooses, constraints
// adding chosen symptoms, values or week evaluators, their generators, an initialiser, the evaluation of a course
// (mobile or not) and its evaluator.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "DoublesPlacement.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalEvaluation.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/placement/ValeurPlaceCours.h"

namespace korvo::essais {

// Symptom k of 1..7 gives category k (the highest wins); the non-forcable category is the test's.
class TDiagnosticEssai : public TDiagnosticPlace {
 public:
  TDiagnosticEssai(const TypeDomaine& ADomaine, TypeCategorieSymptome ANonForcable)
      : TDiagnosticPlace(ADomaine), FNonForcable(ANonForcable) {}
  TypeCategorieSymptome CategoriserSymptomes(TypeSymptomes ASymptomes) const override {
    for (int32_t k = 7; k >= 1; --k)
      if (ASymptomes.Contient(static_cast<TypeSymptome>(k))) return static_cast<TypeCategorieSymptome>(k);
    return 0;
  }
  TypeCategorieSymptome CategorieNonForcable() const override { return FNonForcable; }

 private:
  TypeCategorieSymptome FNonForcable;
};

// A constraint that does what the test asks; the live ones are counted.
class TContrainteEssai : public TContrainte {
 public:
  explicit TContrainteEssai(TContexteEval* AContexte) : TContrainte(AContexte) { ++Vivantes; }
  ~TContrainteEssai() override { --Vivantes; }

  bool Appliquer() override {
    ++Applications;
    if (Lever) throw std::runtime_error("Appliquer");
    return Reponse;
  }
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override {
    ++Diagnostics;
    if (Diagnostic) Diagnostic(ACoord, ADiag);
  }
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) override {
    if (Valeur) Valeur(ACoord, AValeur);
  }
  std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine() override { return Evaluateur ? Evaluateur() : nullptr; }
  TypeCategoriesContraintes GetCategories() const override { return Categories; }

  static inline int32_t Vivantes = 0;
  bool Reponse = true;
  bool Lever = false;
  int32_t Applications = 0;
  int32_t Diagnostics = 0;
  std::function<void(const TypeCoordGrille&, TDiagnosticPlace&)> Diagnostic;
  std::function<void(const TypeCoordGrille&, TValeurPlace&)> Valeur;
  std::function<std::unique_ptr<TEvaluateurDomaine>()> Evaluateur;
  TypeCategoriesContraintes Categories;
};

// Two generators whose constraints the test builds, each remembering the order of its calls.
class TMetaContrainteEssai : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteEssai, TMetaContrainte)

 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override {
    Journal.push_back(1);
    return Generateur ? Generateur(AContexte) : TypeListeContraintes{};
  }
  static inline std::function<TypeListeContraintes(TContexteEval&)> Generateur;
  static inline std::vector<int32_t> Journal;
};
class TMetaContrainteEssai2 : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteEssai2, TMetaContrainte)

 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override {
    TMetaContrainteEssai::Journal.push_back(2);
    return Generateur ? Generateur(AContexte) : TypeListeContraintes{};
  }
  static inline std::function<TypeListeContraintes(TContexteEval&)> Generateur;
};

// Marks every master it prepares by restricting its search grid to the first day.
class TInitialiseurEssai : public TInitialiseurContexte {
  KORVO_CLASSE(TInitialiseurEssai, TInitialiseurContexte)

 public:
  void Appliquer(TContexteMaster& AContexte) override {
    ++Applications;
    AContexte.SetGrilleUser(TypeGrille::Rectangle({0, 0}, {0, AContexte.GrilleMaster().FCoordFin.Horaire}));
  }
  static inline int32_t Applications = 0;
};

// The evaluation of a course: course diagnoses, or the test's categories with a chosen non-forcable category; a
// mobile course adds the cap and the best-place evaluators, the per-week values coming from the place value.
class TEvaluationEssai : public TEvaluation, public TSourceValeursParSemaine {
 public:
  using TEvaluation::TEvaluation;

  std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() override {
    if (NonForcableEssai > 0) return std::make_unique<TDiagnosticEssai>(Contexte().DomaineEvalue(), NonForcableEssai);
    return std::make_unique<TDiagnosticPlaceCours>(Contexte().DomaineEvalue(), PourPlacementManuel);
  }
  std::unique_ptr<TValeurPlace> CreerValeurPlace() override { return std::make_unique<TValeurPlaceCours>(); }
  TypeEvaluateursDomaines EvaluateursDomainesDeBase() override {
    TypeEvaluateursDomaines e = TEvaluation::EvaluateursDomainesDeBase();
    if (NbSemainesMobiles > 0) {
      e.push_back(std::make_unique<TEvaluateurDomaineMobile>(NbSemainesMobiles));
      e.push_back(std::make_unique<TEvaluateurDomaineMeilleurePlace>(*this));
    }
    return e;
  }
  TypeIntegerParSemaine ValeursParSemaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override {
    GetValeurPlace(ACoord, FValeurPlace, false);
    return FValeurPlace.EstimerAncienneValeur(ADomaine);
  }

  TypeCategorieSymptome NonForcableEssai = 0;  // 0: the course diagnosis
  bool PourPlacementManuel = false;
  int32_t NbSemainesMobiles = 0;

 private:
  TValeurPlaceCours FValeurPlace;
};

// Course 0 does not exist: creating its context raises. Every evaluation it builds is configured by Configurer.
class TEvaluateurEssai : public TEvaluateur {
 public:
  using TEvaluateur::TEvaluateur;

  std::unique_ptr<TContexteEval> CreerContexteEval(uint32_t ACours, TContexteMasterTenu AContexteMaster,
                                                   const TypeDomaine& ADomaineSelfGenantFixe,
                                                   TypeHoraire ADuree) override {
    if (ACours == 0) throw std::invalid_argument("Article inexistant");
    Contextes.push_back(ACours);
    return std::make_unique<TContexteEvalEssai>(std::move(AContexteMaster), ACours, ADuree == 0 ? 1 : ADuree);
  }
  std::unique_ptr<TEvaluation> InstancierEvaluation(std::unique_ptr<TContexteEval> AContexte) override {
    auto e = std::make_unique<TEvaluationEssai>(std::move(AContexte));
    if (Configurer) Configurer(*e);
    return e;
  }
  void PreparerCousinages(TContexteEval& AContexte) override {
    TMetaContrainteEssai::Journal.push_back(0);
    if (Cousinages) Cousinages(static_cast<TContexteEvalEssai&>(AContexte));
  }

  std::vector<uint32_t> Contextes;
  std::function<void(TEvaluationEssai&)> Configurer;
  std::function<void(TContexteEvalEssai&)> Cousinages;
};

}  // namespace korvo::essais
