// TEvaluateurCours: the evaluator of courses of the planning base. It fixes which generators make up an evaluation
// (complete, emergency, overlap only), creates the course context and evaluation, and builds the cousinages between
// the generation of the constraints and their application: for every evaluated resource, the other courses binding
// the same or a related resource over the weeks that matter, with their places and weeks. Ready-made entry points
// build a master over the week grid (or one place) and hand back an evaluation, or the courses in the way at a place.
//
// Main thread only: everything reads the planning base inside the caller's operation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/placement/CalEvaluation.h"

namespace korvo {

class TBaseXiZK;

class TEvaluateurCours : public TEvaluateur {
  KORVO_CLASSE(TEvaluateurCours, TEvaluateur)
 public:
  // The generators in application order, no initialiser.
  TEvaluateurCours(std::vector<TClasse> AMetaContraintes, bool APourPlacementManuel, bool AProtegerFilsVerrouilles);

  // Every generator of a complete evaluation but those of AExclues (each given one removed once).
  static std::unique_ptr<TEvaluateurCours> CreateComplet(const std::vector<TClasse>& AExclues,
                                                         bool APourPlacementManuel, bool AProtegerFilsVerrouilles);
  static std::unique_ptr<TEvaluateurCours> CreateUrgence(bool APourPlacementManuel, bool AProtegerFilsVerrouilles);
  // Overlaps and occupation peaks only.
  static std::unique_ptr<TEvaluateurCours> CreateSuperposition(bool APourPlacementManuel,
                                                               bool AProtegerFilsVerrouilles);
  // The generators of each construction that this build provides, in their order.
  static std::vector<TClasse> MetaContraintesCompletes();
  static std::vector<TClasse> MetaContraintesUrgence();
  static std::vector<TClasse> MetaContraintesSuperposition();

  bool PourPlacementManuel() const { return FPourPlacementManuel; }
  bool ProtegerFilsVerrouilles() const { return FProtegerFilsVerrouilles; }

  // A course context on AContexteMaster, which must be a TContexteMasterZK (EInvalidCast otherwise); a duration of
  // 0 is the course's own. EExceptionArticleInexistant for a missing course.
  std::unique_ptr<TContexteEval> CreerContexteEval(uint32_t ACours, TContexteMasterTenu AContexteMaster,
                                                   const TypeDomaine& ADomaineSelfGenantFixe,
                                                   TypeHoraire ADuree) override;
  std::unique_ptr<TEvaluation> InstancierEvaluation(std::unique_ptr<TContexteEval> AContexte) override;
  void PreparerCousinages(TContexteEval& AContexte) override;

 private:
  bool FPourPlacementManuel;
  bool FProtegerFilsVerrouilles;
};

// The master over the whole week grid of ABase studying ADomaine (place values with the weightings when
// oeAvecValeursPlaces is in AOptions), a complete evaluator, the course at its own duration, no fixed weeks.
std::unique_ptr<TEvaluation> CreerEvaluationMaster(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                   TypeOptionsContrainteZK AOptions,
                                                   const TypePonderationsCalculateur& APonderationsCalculateur,
                                                   bool APourPlacementManuel, bool AProtegerFilsVerrouilles);
// The same with the search reduced to APlace, without place values.
std::unique_ptr<TEvaluation> CreerEvaluationPlaceUnique(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                        uint32_t APlace, bool APourPlacementManuel,
                                                        bool AProtegerFilsVerrouilles);
// The master over the whole grid searching AGrilleRecherche; with no generators given, a complete evaluator with the
// two flags, else exactly those generators with both flags off.
std::unique_ptr<TEvaluation> CreerEvaluationSimple(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                   bool APourPlacementManuel, bool AProtegerFilsVerrouilles,
                                                   const std::vector<TClasse>* AMetaContraintes,
                                                   const TypeGrille& AGrilleRecherche);
// The courses directly in the way of ACours at APlace over ADomaine (overlaps only).
TypeNumerosEtDomaines GetGenantsDirects(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace,
                                        const TypeDomaine& ADomaineSelfGenantFixe, bool APourPlacementManuel,
                                        bool AProtegerFilsVerrouilles);

}  // namespace korvo
