// What a change of the weeks of a course would do, evaluated before the course service makes it: the outcome, and
// the request narrowed to the weeks that really change. The evaluation works on a copy of the current course's
// record and reads its family through the base's tables: it writes nothing and leaves every cursor where it was.
// The protection of the course is read from the planning base in use (BaseZKEnCours).
//
// Main thread only: it reads the base's shared cursors.
#pragma once

#include <cstdint>

#include "planning/schema/Type_MobiliteCours.h"

namespace korvo {

class TBaseXiZK;

enum TypeEvaluationModifExistence : uint8_t {
  EME_Appliquer = 0,        // something changes
  EME_Inchange = 1,         // nothing would change
  EME_Refuse = 2,           // the change is refused
  EME_Supprimer = 3,        // the course would keep no week
  EME_RendreCumulable = 4,  // the course must first become splittable and cumulative
  EME_RendreMobile = 5      // the course must first become mobile
};

// Weeks outside the planning year in one of the request's four week sets, or more than 999 weeks asked.
bool ParamModifExistenceHorsLimites(const TypeParamModifExistenceCours& AParam);
// Raises TResultatBaseModificationImpossible for such a request.
void VerifierParamModifExistence(const TypeParamModifExistenceCours& AParam);

// The outcome for the current course of the course table. AParam comes back narrowed to the weeks that change when
// AConserverRequeteReduite, unchanged otherwise. A request out of bounds is refused.
TypeEvaluationModifExistence EvaluerModifExistenceCours(TBaseXiZK& ABase, TypeParamModifExistenceCours& AParam,
                                                        bool AConserverRequeteReduite);

}  // namespace korvo
