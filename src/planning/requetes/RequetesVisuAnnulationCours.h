// TRequetesVisuAnnulationCours: the display texts of cancelled courses (typology, reason); it holds the references
// below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "tables/BaseXi.h"

namespace korvo {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesAnnulationCours;
class TRequetesParametresTemps;
class TRequetesVisuParametresTemps;
class TRequetesVisuTypologieCours;
class TXiAnnulationCours;
class TXiMotifAnnulation;
class TXiRelationAnnulationCoursRessource;

// Main thread only, as the base that owns it.
class TRequetesVisuAnnulationCours : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuAnnulationCours, TRequetesVisu)
 public:
  TRequetesVisuAnnulationCours(TXiAnnulationCours* AXiAnnulationCours, TXiMotifAnnulation* AXiMotifAnnulation,
                               TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                               TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametresLibelleHeure,
                               TRequetesAnnulationCours* ARequetesAnnulationCours,
                               TRequetesParametresTemps* ARequetesParametresTemps,
                               TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                               TRequetesVisuTypologieCours* ARequetesVisuTypologieCours)
      : XiAnnulationCours(AXiAnnulationCours),
        XiMotifAnnulation(AXiMotifAnnulation),
        XiRelationAnnulationCoursRessource(AXiRelationAnnulationCoursRessource),
        ParametresTemps(AParametresTemps),
        ParametresLibelleHeure(AParametresLibelleHeure),
        RequetesAnnulationCours(ARequetesAnnulationCours),
        RequetesParametresTemps(ARequetesParametresTemps),
        RequetesVisuParametresTemps(ARequetesVisuParametresTemps),
        RequetesVisuTypologieCours(ARequetesVisuTypologieCours) {}

  // The text of the cancelled course's typology, nothing for "Aucun"; empty for a missing cancellation.
  std::string StrTypologieAnnulation(uint32_t AAnnulation) const;
  // The label of its cancellation reason; empty for a missing cancellation or reason.
  std::string StrMotifAnnulation(uint32_t AAnnulation) const;

  TXiAnnulationCours* const XiAnnulationCours;
  TXiMotifAnnulation* const XiMotifAnnulation;
  TXiRelationAnnulationCoursRessource* const XiRelationAnnulationCoursRessource;
  TParametresTemps* const ParametresTemps;
  TParametresLibelleHeure* const ParametresLibelleHeure;
  TRequetesAnnulationCours* const RequetesAnnulationCours;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TRequetesVisuParametresTemps* const RequetesVisuParametresTemps;
  TRequetesVisuTypologieCours* const RequetesVisuTypologieCours;
};

}  // namespace korvo
