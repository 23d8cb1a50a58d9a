// TRequetesVisuAbsenceEleve: the display query of students' absences; it holds the references below (set once, not
// owned) and has no text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesElevesCours;
class TRequetesSeance;
class TRequetesVisuMatiere;
class TXiAbsenceEleve;
class TXiCours;

// Main thread only, as the base that owns it.
class TRequetesVisuAbsenceEleve : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuAbsenceEleve, TRequetesVisu)
 public:
  TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TXiCours* AXiCours,
                            TRequetesElevesCours* ARequetesElevesCours, TRequetesSeance* ARequetesSeance,
                            TRequetesVisuMatiere* ARequetesVisuMatiere, TParametresTemps* AParametresTemps)
      : XiAbsenceEleve(AXiAbsenceEleve),
        XiCours(AXiCours),
        RequetesElevesCours(ARequetesElevesCours),
        RequetesSeance(ARequetesSeance),
        RequetesVisuMatiere(ARequetesVisuMatiere),
        ParametresTemps(AParametresTemps) {}

  TXiAbsenceEleve* const XiAbsenceEleve;
  TXiCours* const XiCours;
  TRequetesElevesCours* const RequetesElevesCours;
  TRequetesSeance* const RequetesSeance;
  TRequetesVisuMatiere* const RequetesVisuMatiere;
  TParametresTemps* const ParametresTemps;
};

}  // namespace korvo
