// TRequetesAnnulationCours: the query object of course cancellations; it holds the references below (set once, not
// owned).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesEleves;
class TRequetesParametresTemps;
class TRequetesRessources;
class TRequetesSites;
class TXiAnnulationCours;
class TXiPersonnel;
class TXiRelationAnnulationCoursRessource;
class TXiRelationLogisticienSalle;
class TXiRelationRessourceEleve;
class TXiRessource;
class TXiSite;

// Main thread only, as the base that owns it.
class TRequetesAnnulationCours : public TRequetesXi {
  KORVO_CLASSE(TRequetesAnnulationCours, TRequetesXi)
 public:
  TRequetesAnnulationCours(TXiAnnulationCours* AXiAnnulationCours, TRequetesParametresTemps* ARequetesParametresTemps,
                           TParametresTemps* AParametresTemps, TRequetesSites* ARequetesSites,
                           TRequetesEleves* ARequetesEleves, TRequetesRessources* ARequetesRessources, TXiSite* AXiSite,
                           TXiRessource* AXiRessource, TXiRelationLogisticienSalle* AXiRelationLogisticienSalle,
                           TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                           TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                           TXiPersonnel* AXiPersonnel)
      : XiAnnulationCours(AXiAnnulationCours),
        RequetesParametresTemps(ARequetesParametresTemps),
        ParametresTemps(AParametresTemps),
        RequetesSites(ARequetesSites),
        RequetesEleves(ARequetesEleves),
        RequetesRessources(ARequetesRessources),
        XiSite(AXiSite),
        XiRessource(AXiRessource),
        XiRelationLogisticienSalle(AXiRelationLogisticienSalle),
        XiRelationRessourceEleve(AXiRelationRessourceEleve),
        XiRelationAnnulationCoursRessource(AXiRelationAnnulationCoursRessource),
        XiPersonnel(AXiPersonnel) {}

  // The resources of the cancellation's relations whose weeks meet ADomaine and whose resource exists with a genre
  // in AMasque, in the order of the relations' index on (cancellation, resource).
  std::vector<uint32_t> ListeRessourcesDAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                   TypeListeGenreRessource AMasque) const;

  TXiAnnulationCours* const XiAnnulationCours;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TParametresTemps* const ParametresTemps;
  TRequetesSites* const RequetesSites;
  TRequetesEleves* const RequetesEleves;
  TRequetesRessources* const RequetesRessources;
  TXiSite* const XiSite;
  TXiRessource* const XiRessource;
  TXiRelationLogisticienSalle* const XiRelationLogisticienSalle;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;
  TXiRelationAnnulationCoursRessource* const XiRelationAnnulationCoursRessource;
  TXiPersonnel* const XiPersonnel;
};

}  // namespace korvo
