// The door of the course services to the placement engine: the evaluation of one course over a week set (its place
// values, its diagnoses and its best place) and the placement of one course (a new state, place and weeks, which may
// take obstructing courses off, split the course so that only some weeks move, work through a parent's children,
// and compact the courses once the outermost placement ends).
//
// Main thread only: everything reads and writes the planning base inside the caller's transaction and moves its
// shared cursors (the course cursor is put back around a placement).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/evaluation/ValPlaces.h"
#include "planning/placement/CalGrille.h"
#include "planning/schema/Type_Cours.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(PlacementCours, TracePose, "Pose cours %u place %d dom %s");
KORVO_RS(PlacementCours, TraceCompactage, "    -> après compactage %u");
KORVO_RS(PlacementCours, CompactageDeposes, "Compactage des cours déposés par le placement");

// Handed on to the child calls; no placement decision reads it.
enum TypeOptionPose : uint8_t { cExtraireCours };
using TypeOptionsPose = uint8_t;  // bit n: value n
inline constexpr TypeOptionsPose OptionsPoseExtraire = 1u << cExtraireCours;

struct TypeResultatPose {
  uint32_t NumCoursDansFraction = 0;  // after a split, the course holding the moved weeks
  uint32_t NumCoursHorsFraction = 0;  // after a split, the course keeping the other weeks
  uint32_t NumCours = 0;              // the course worked on (its parent after a split)
  uint32_t NumCoursPose = 0;          // the course finally placed, after compaction
  void Init() { *this = TypeResultatPose{}; }
  friend bool operator==(const TypeResultatPose&, const TypeResultatPose&) = default;
};

struct TypeResultatEvaluationCours {
  uint32_t NumeroCours = 0;
  int32_t Place = 0;  // the best place; the number of places of a week for no week evaluated
  TypeDomaine MeilleurDomaine;
  bool Complet = false;  // found, with exactly the weeks to place
  bool Trouve = false;
  bool Deplace = false;  // the best place or weeks differ from the course's
};

// ---- Evaluation ----

// The course (EExceptionArticleInexistant when missing) over ADomaine ∩ its potential weeks (ADomaine itself for a
// manual placement). Fills AValPlaces (or, with diagnoses only, a table of its own) and ADiagnostics; with
// AChercherMeilleurePlace, searches the best place within ADomaineRestreint (when not empty) and fills AResultat,
// which is otherwise left as given. AEvaluation receives the evaluation, none when no week is evaluated.
void EvaluerPlacementCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                           TValPlaces* AValPlaces, TDiagnostics* ADiagnostics,
                           std::unique_ptr<TEvaluationCours>& AEvaluation, bool AChercherMeilleurePlace,
                           bool APourPlacementManuel, bool ASansJoursFeries, bool AProtegerFilsVerrouilles,
                           const TypeDomaine& ADomaineRestreint, const TypeDomaine& ADomaineSelfGenantFixe,
                           const TypePonderationsCalculateur& APonderations, TypeResultatEvaluationCours& AResultat);
// At the course's duration, no restriction; the evaluation is freed.
void EvaluerCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces* AValPlaces,
                  TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace, bool APourPlacementManuel,
                  bool ASansJoursFeries, bool AProtegerFilsVerrouilles, const TypeDomaine& ADomaineSelfGenantFixe,
                  const TypePonderationsCalculateur& APonderations, TypeResultatEvaluationCours& AResultat);
void EvaluerCoursAvecDuree(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                           TValPlaces* AValPlaces, TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace,
                           bool APourPlacementManuel, bool ASansJoursFeries, bool AProtegerFilsVerrouilles,
                           const TypeDomaine& ADomaineRestreint, const TypeDomaine& ADomaineSelfGenantFixe,
                           const TypePonderationsCalculateur& APonderations, TypeResultatEvaluationCours& AResultat);
// The weeks still to place among ADomaine: a parent's weeks less those of its children set apart (not evaluable,
// not placeable, or locked when ASansFilsVerrouilles; their weeks leave ADomaine unless superposable) and the weeks
// its other children hold outside ADomaine; for a course not placed its NombreSemaines; for a placed one its
// NombreSemaines less its weeks outside ADomaine.
int32_t NombreSeancesAPlacer(TBaseXiZK& ABase, uint32_t ACours, TypeDomaine& ADomaine, bool ASansFilsVerrouilles);

// ---- Placement (on the planning base in use) ----

// The state a parent takes from two children's: the higher priority wins (EnEchec, APoser, Pose, TjsPose, Impose,
// NonPlacable, from the highest), on a tie the one merged in.
TypeEtatCours FusionnerEtatsCours(TypeEtatCours AEtat, TypeEtatCours AEtatFusionne);

// One placement call: a placement in progress while it lives (no compaction meanwhile); when it ends, the parents
// of the obstructions it took off are compacted (nothing while an outer placement is in progress).
class TPlacementCours {
 public:
  TPlacementCours(bool AAutoriserModifCoursVerrouilles, const TypeDomaine& ADomaineTraitement);
  ~TPlacementCours();
  TPlacementCours(const TPlacementCours&) = delete;
  TPlacementCours& operator=(const TPlacementCours&) = delete;

  TypeResultatPose PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                          TypeDomaine ADomaineChoisi, TypeOptionsPose AOptions, bool ADeposerGenants,
                                          bool APourPlacementManuel, const TypeDomaine& ADomaineSelfGenantFixe);
  TypeResultatPose PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                  const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, bool ADeposerGenants,
                                  bool APourPlacementManuel);
  // The parent takes its children's merged state, written only when it changes.
  static void MettreAJourEtatCoursPere(uint32_t ANumeroCoursPere);

  const TypeEnsembleCardinal& CoursDeposes() const { return FCoursDeposes; }

 private:
  bool DeposerGenants(uint32_t& ANumeroCours, const TypeNumerosEtDomaines& AGenants,
                      const TypeDomaine& ADomaineSelfGenantFixe, bool APourPlacementManuel);
  void DeposerFils(uint32_t ANumeroFils, const TypeDomaine& ADomaine, bool APourPlacementManuel);

  bool FAutoriserModificationCoursVerrouilles;
  TypeDomaine FDomaineTraitement;
  TypeEnsembleCardinal FCoursDeposes;
};

// PoserCoursAvecDomaineSelfGenantFixe without fixed weeks.
TypeResultatPose PoserCours(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                            const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, bool AProtegerFilsVerrouilles,
                            const TypeDomaine& ADomaineTraitement, bool ADeposerGenants, bool APourPlacementManuel);
// The course takes AEtatChoisi at ANP (the number of places of a week: no place) over ADomaineChoisi, within the
// weeks ADomaineTraitement. Locked courses may change only for a manual call that does not protect them. A refusal
// leaves the course unchanged: NumCoursPose is the given course and no split is reported. With the debug option
// TracerPoseCours, the call and a compaction that changed the course are written to the placement trace.
TypeResultatPose PoserCoursAvecDomaineSelfGenantFixe(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                                     const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                                     bool AProtegerFilsVerrouilles,
                                                     const TypeDomaine& ADomaineTraitement, bool ADeposerGenants,
                                                     bool APourPlacementManuel,
                                                     const TypeDomaine& ADomaineSelfGenantFixe);

// The trace of course placements ("PoseCours", file "PoseCours.txt" in the user's data folder), created on first
// use, active at level 1.
TTraceSimple& TracePoseCours();

}  // namespace korvo
