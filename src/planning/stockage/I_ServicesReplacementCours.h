// IServicesReplacementCours: what the re-placement of courses after a time-grid conversion needs of the placement
// evaluation and of the course service: the record of the last operation on courses switched off and on, the
// superposition evaluator, the unplacement of a course, the course-batch event and the compaction of parent
// courses. Implemented by the data server over its course service; tests give a double.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class IServicesReplacementCours : public virtual IInterface {
  KORVO_INTERFACE(IServicesReplacementCours, "{9B4E27D1-3F60-4C85-AE19-7D25C08B6F34}")
 public:
  virtual void ActiverDerniereOperationCours(bool actif) = 0;
  // Whether course N, at grid coordinate (day column, place in the day) over those weeks, is disturbed directly by
  // at least one other course.
  virtual bool EstSuperpose(uint32_t numeroCours, int32_t jour, int32_t horaire, const TypeDomaine& domaine) = 0;
  // Asks the course service to move course N to `place` over `domaine` as an unplacement; errors stay in the
  // service (the call is protected).
  virtual void TenterModifierPlaceCours(uint32_t numeroCours, int32_t place, const TypeDomaine& domaine) = 0;
  // The subscribers of the course-batch event told.
  virtual void NotifierBatchCours() = 0;
  // True while the course service is suspended.
  virtual bool ServiceCoursSuspendu() = 0;
  // Compacts the parent courses given, going on after an error.
  virtual void CompacterTableau(const std::vector<uint32_t>& numerosCours) = 0;

 protected:
  ~IServicesReplacementCours() = default;
};

}  // namespace korvo
