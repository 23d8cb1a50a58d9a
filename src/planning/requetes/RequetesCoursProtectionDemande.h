// TRequetesCoursProtectionDemande: the query object of the protections of courses and their requests; it holds the
// references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesCours;
class TXiCours;
class TXiDisponibiliteCours;
class TXiProtectionCours;
class TXiRelationParenteCours;

// Main thread only, as the base that owns it.
class TRequetesCoursProtectionDemande : public TRequetesXi {
  KORVO_CLASSE(TRequetesCoursProtectionDemande, TRequetesXi)
 public:
  TRequetesCoursProtectionDemande(TXiCours* AXiCours, TXiDisponibiliteCours* AXiDisponibiliteCours,
                                  TRequetesCours* ARequetesCours, TParametresTemps* AParametresTemps,
                                  TXiRelationParenteCours* AXiRelationParenteCours,
                                  TXiProtectionCours* AXiProtectionCours)
      : XiCours(AXiCours),
        XiDisponibiliteCours(AXiDisponibiliteCours),
        RequetesCours(ARequetesCours),
        ParametresTemps(AParametresTemps),
        XiRelationParenteCours(AXiRelationParenteCours),
        XiProtectionCours(AXiProtectionCours) {}

  TXiCours* const XiCours;
  TXiDisponibiliteCours* const XiDisponibiliteCours;
  TRequetesCours* const RequetesCours;
  TParametresTemps* const ParametresTemps;
  TXiRelationParenteCours* const XiRelationParenteCours;
  TXiProtectionCours* const XiProtectionCours;
};

}  // namespace korvo
