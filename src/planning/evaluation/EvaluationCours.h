// TEvaluationCours: the evaluation of a course of the planning base. It creates the course's diagnoses and place
// values, adds the week evaluators of a mobile course, and answers the two questions of automatic placement: the
// best start coordinate over given weeks, and how many of the required weeks can be placed at all.
//
// Main thread only, like the evaluation it extends.
#pragma once

#include <cstdint>
#include <memory>

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/placement/CalEvaluation.h"
#include "planning/placement/CalParPlace.h"
#include "planning/placement/ValeurPlaceCours.h"

namespace korvo {

class TEvaluationCours : public TEvaluation, public TSourceValeursParSemaine {
  KORVO_CLASSE(TEvaluationCours, TEvaluation)
 public:
  // AContexte must be a course evaluation context.
  TEvaluationCours(std::unique_ptr<TContexteEvalCours> AContexte, bool APourPlacementManuel);

  TContexteEvalCours& ContexteCours() const { return static_cast<TContexteEvalCours&>(Contexte()); }
  bool PourPlacementManuel() const { return FPourPlacementManuel; }
  // The weeks asked by the best-place or placeable-weeks call in progress; 0 outside them.
  int32_t NbSemainesMobiles() const { return FNbSemainesMobiles; }

  std::unique_ptr<TValeurPlace> CreerValeurPlace() override;
  std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() override;
  // The engine's, and for a mobile course the cap on its weeks then the best-place evaluator.
  TypeEvaluateursDomaines EvaluateursDomainesDeBase() override;
  // The estimated place value of the coordinate, per week.
  TypeIntegerParSemaine ValeursParSemaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;

  // The best start coordinate of the evaluation grid for ANombreSeances weeks among ADomaine: a coordinate that
  // forces nothing, then more weeks, a higher total value, a priority place (then the current one), a smaller
  // half-board distance; equal ones keep the first in row-major order. True when the best forces nothing and has
  // weeks; AMeilleureCoord is (-1,-1) when it forces, AMeilleurDomaine its weeks in any case. The per-place tables
  // receive each coordinate's weeks, impossible weeks and highest category (255: none); AValeursDetaillees, when
  // given, each coordinate's per-week values.
  bool MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances, bool AAvecDomaineResidu,
                           const TypeEnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                           TypeDomaine& AMeilleurDomaine, TypeDomaineParPlace& ADomaineParCoord,
                           TypeDomaineParPlace& ADomaineImpossibleParCoord,
                           TypeTrucParPlace<TypeCategorieSymptome>& ACategorieParCoord,
                           TIntegerParSemaineParPlace* AValeursDetaillees);
  // The same without residual search, tables or detailed values.
  bool MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                           const TypeEnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                           TypeDomaine& AMeilleurDomaine);
  // How many of ANombreSeances weeks among ADomaine can be placed: at one place (APlacablesMemePlace) and in all
  // (APlacablesTotal, at most ANombreSeances; with an inter-week constraint, that of the best single place). False
  // only when some but too few weeks are placeable for a course that must have them all (superposable, or bound
  // by an inter-week constraint).
  bool NbSeancesPlacables(const TypeDomaine& ADomaine, int32_t ANombreSeances, int32_t& APlacablesMemePlace,
                          int32_t& APlacablesTotal);

  // The half-board distance of a start coordinate: to the nearer edge of the lesson from the half-board slot when
  // lessons gather around it, else the start slot itself.
  int32_t DistanceDemiPension(const TypeCoordGrille& ACoord) const;

 private:
  bool FPourPlacementManuel;
  int32_t FNbSemainesMobiles = 0;
  std::unique_ptr<TValeurPlaceCours> FValeurPlace;
  // During a best-place search, FValeurPlace holds the values of FCoordValeurs: a coordinate asked again (by the
  // best-place week evaluator, then by the ranking of places) is not recomputed.
  bool FValeursEnCache = false;
  TypeCoordGrille FCoordValeurs = CoordHorsGrille();
};

}  // namespace korvo
