// TRequetesSites: the query object of sites of courses and journeys between them; it holds the references below (set
// once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TRequetesSalles;
class TXiCours;
class TXiRelationCours;
class TXiRessource;
class TXiSite;
class TXiTrajetSite;

// Main thread only, as the base that owns it.
class TRequetesSites : public TRequetesXi {
  KORVO_CLASSE(TRequetesSites, TRequetesXi)
 public:
  TRequetesSites(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TRequetesSalles* ARequetesSalles,
                 TRequetesRessources* ARequetesRessources, TRequetesCours* ARequetesCours, TXiTrajetSite* AXiTrajetSite,
                 TXiSite* AXiSite, TXiRessource* AXiRessource, TXiRelationCours* AXiRelationCours)
      : XiCours(AXiCours),
        ParametresTemps(AParametresTemps),
        RequetesSalles(ARequetesSalles),
        RequetesRessources(ARequetesRessources),
        RequetesCours(ARequetesCours),
        XiTrajetSite(AXiTrajetSite),
        XiSite(AXiSite),
        XiRessource(AXiRessource),
        XiRelationCours(AXiRelationCours) {}

  TXiCours* const XiCours;
  TParametresTemps* const ParametresTemps;
  TRequetesSalles* const RequetesSalles;
  TRequetesRessources* const RequetesRessources;
  TRequetesCours* const RequetesCours;
  TXiTrajetSite* const XiTrajetSite;
  TXiSite* const XiSite;
  TXiRessource* const XiRessource;
  TXiRelationCours* const XiRelationCours;
};

}  // namespace korvo
