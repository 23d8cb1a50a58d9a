// TServicesReplacementCoursZK: what the re-placement of courses after a time-grid conversion needs, over one planning
// base: the record of the last operation on courses switched off and on, the superposition evaluator, the
// unplacement of a course and the compaction of the parent courses through the base's course service, and the
// course-batch event. The course service works on the planning base in use: while a call runs, this base is made the
// one in use (the previous one put back after). Main thread only, inside the reading of the base.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/stockage/I_ServicesReplacementCours.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(ServicesReplacementCours, AppelEchoue, "Conversion de la grille horaire : %s du cours %u");

class TServicesReplacementCoursZK : public TObjetInterfacable, public virtual IServicesReplacementCours {
  KORVO_CLASSE(TServicesReplacementCoursZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServicesReplacementCours)
 public:
  // The base outlives the object; counted (freed with its last reference).
  explicit TServicesReplacementCoursZK(TBaseXiZK& ABase);

  void ActiverDerniereOperationCours(bool AActif) override;
  // The courses directly in the way of the course at that day column and place of the day over those weeks, with the
  // superposition evaluator over the whole week grid.
  bool EstSuperpose(uint32_t ANumeroCours, int32_t AJour, int32_t AHoraire, const TypeDomaine& ADomaine) override;
  // The course service's placement at that place, unplaced (APoser) on all its weeks; a refusal of the service is
  // journaled and the course stays where it is.
  void TenterModifierPlaceCours(uint32_t ANumeroCours, int32_t APlace, const TypeDomaine& ADomaine) override;
  void NotifierBatchCours() override;
  // While a placement is in progress (the course service does not compact then).
  bool ServiceCoursSuspendu() override;
  // The course service's batch compaction, going on after an error; an exception of the service is journaled.
  void CompacterTableau(const std::vector<uint32_t>& ANumerosCours) override;

 private:
  TBaseXiZK& FBase;
};

}  // namespace korvo
