// The evaluation and the evaluator. An evaluation is the set of constraints applied to one evaluation context: for
// any start coordinate it answers the diagnosis, the place value, the direct obstructions and the best weeks. The
// evaluator holds the meta-constraints (and context initialisers) of a kind of evaluation, creates the context of a
// course and hands back a ready evaluation.
//
// Everything here belongs to the main thread (the evaluator's entry points check it).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/MappingIntegerInteger.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalContexte.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalDiagnostic.h"
#include "planning/placement/CalEvaluateurDomaine.h"

namespace korvo {

class TEvaluation : public TObjet {
  KORVO_CLASSE(TEvaluation, TObjet)
 public:
  // Owns the context, and through it the master unless the master was detached.
  explicit TEvaluation(std::unique_ptr<TContexteEval> AContexte);
  // Frees the constraints, the children (their masters detached first), the week evaluators, then the context.
  ~TEvaluation() override;

  TContexteEval& Contexte() const { return *FContexte; }
  const std::vector<std::unique_ptr<TContrainte>>& ContraintesAppliquees() const { return FContraintesAppliquees; }
  TypeCategoriesContraintes CategoriesContraintes() const { return FCategoriesContraintes; }
  // The week evaluators, none until the first MeilleurDomaine.
  const TypeEvaluateursDomaines& EvaluateursDomaines() const { return FEvaluateursDomaines; }

  // One place-diagnosis evaluator.
  virtual TypeEvaluateursDomaines EvaluateursDomainesDeBase();
  virtual TypeCoordGrille CoordPourEvaluationFils(const TypeCoordGrille& ACoord, const TEvaluation& AFils) const {
    return ACoord;
  }
  virtual std::unique_ptr<TValeurPlace> CreerValeurPlace() = 0;
  virtual std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() = 0;
  // Keeps the constraint (in application order) and its categories.
  virtual void AjouterContrainte(std::unique_ptr<TContrainte> AContrainteAppliquee);

  // Child evaluations, whose diagnoses and values add to this one's (none entries are skipped).
  void SetEvaluationsFils(std::vector<std::unique_ptr<TEvaluation>> AEvaluations);
  void Finaliser() { FContraintesAppliquees.shrink_to_fit(); }
  bool AvecContrainteDeCategorie(TypeCategorieContrainte ACategorie) const {
    return FCategoriesContraintes.Contient(ACategorie);
  }

  // The diagnosis of a start coordinate (cleared first unless ACumuler); whether the coordinate lies in the
  // evaluation grid. Outside it the course element _DHorsGrille covers every week; a complete diagnosis is left
  // as it is.
  bool GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler);
  void GetDiagnosticPlacePourDomaine(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag,
                                     const TypeDomaine& ADomaine);
  // The value of a start coordinate (cleared first unless ACumuler); nothing is added outside the grid.
  void GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler);
  // The direct obstructions recorded at ACoord, one occurrence each. ADomaine is not used.
  TypeNumerosEtDomaines GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
  // The best weeks at ACoord among ADomaine ∩ the evaluated weeks: every week gets a value from the week
  // evaluators, the weeks are offered by ascending category, descending value, ascending week, and kept while
  // every evaluator accepts them. AImpossible: the weeks of non-zero category; ACategories: the categories of the
  // weeks kept. With AAvecDomaineResidu, a choice left empty asks each evaluator to complete its diagnosis.
  TypeDomaine MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AAvecDomaineResidu,
                              TypeDomaine& AImpossible, TypeCategoriesSymptomes& ACategories);
  // Per day, the number of coordinates of the evaluation grid where the course can go.
  TMappingIntegerInteger PlacesPossiblesParJour(TDiagnosticPlace& ADiagnostic);
  // "<prefix><coordinate> --" then " ok", or a line break and the diagnosis after the prefix and eight spaces.
  std::string Dump(const TDiagnosticPlace* ADiagnostic, const std::string& APrefixe,
                   const TypeCoordGrille& ACoord) const;

 private:
  std::unique_ptr<TContexteEval> FContexte;
  std::vector<std::unique_ptr<TContrainte>> FContraintesAppliquees;
  std::vector<std::unique_ptr<TEvaluation>> FEvaluationsFils;
  TypeCategoriesContraintes FCategoriesContraintes;
  TypeEvaluateursDomaines FEvaluateursDomaines;
  bool FEvaluateursDomainesEnCache = false;
  // MeilleurDomaine's ranking, one slot per possible week: the category in bits 40..47, the value negated and
  // offset by 2^31 in bits 8..39, the week in bits 0..7, so that the order of the numbers is that of
  // (category, -value, week).
  std::array<uint64_t, 64> FSemainesClassees{};
};

// The factory of evaluations of one kind.
class TEvaluateur : public TObjet {
  KORVO_CLASSE(TEvaluateur, TObjet)
 public:
  // Class descriptors of TInitialiseurContexte and TMetaContrainte descendants, in the order they run; a class of
  // another family, or one that cannot be created without arguments, is refused (EArgumentException).
  TEvaluateur(std::vector<TClasse> AInitialiseurs, std::vector<TClasse> AMetaContraintes);

  const std::vector<TClasse>& Initialiseurs() const { return FInitialiseurs; }
  const std::vector<TClasse>& MetaContraintes() const { return FMetaContraintes; }

  virtual std::unique_ptr<TContexteEval> CreerContexteEval(uint32_t ACours, TContexteMasterTenu AContexteMaster,
                                                           const TypeDomaine& ADomaineSelfGenantFixe,
                                                           TypeHoraire ADuree) = 0;
  virtual std::unique_ptr<TEvaluation> InstancierEvaluation(std::unique_ptr<TContexteEval> AContexte) = 0;
  // Builds the cousinages, after the constraints are generated and before any is applied.
  virtual void PreparerCousinages(TContexteEval& AContexte) = 0;
  // Generates the constraints of every meta-constraint, prepares the cousinages, then applies the constraints
  // list by list: kept when Appliquer answers true, freed otherwise (and all freed on an exception).
  virtual void ConstruireContraintes(TEvaluation& AEvaluation);

  // The evaluation of a course, owning its context, which owns the master. On an exception nothing survives, the
  // master included.
  std::unique_ptr<TEvaluation> CreerEvaluation(uint32_t ACours, std::unique_ptr<TContexteMaster> AContexteMaster,
                                               TypeHoraire ADuree, const TypeDomaine& ADomaineSelfGenantFixe);
  // Builds then frees the evaluation of each course on a master that the caller keeps (also on an exception).
  void EvaluerMulti(TTableauOuvert<uint32_t> ACours, TContexteMaster& AContexteMaster);
  // Each initialiser in turn: created, applied to the master, freed.
  void AppliquerInitialiseurs(TContexteMaster& AContexteMaster);

 private:
  std::vector<TClasse> FInitialiseurs;
  std::vector<TClasse> FMetaContraintes;
};

}  // namespace korvo
