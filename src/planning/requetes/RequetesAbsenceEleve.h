// TRequetesAbsenceEleve: the query object of students' absences; it holds the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesSeance;
class TXiAbsenceEleve;

// Main thread only, as the base that owns it.
class TRequetesAbsenceEleve : public TRequetesXi {
  KORVO_CLASSE(TRequetesAbsenceEleve, TRequetesXi)
 public:
  TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps,
                        TRequetesSeance* ARequetesSeance)
      : XiAbsenceEleve(AXiAbsenceEleve), ParametresTemps(AParametresTemps), RequetesSeance(ARequetesSeance) {}

  TXiAbsenceEleve* const XiAbsenceEleve;
  TParametresTemps* const ParametresTemps;
  TRequetesSeance* const RequetesSeance;
};

}  // namespace korvo
