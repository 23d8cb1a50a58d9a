// TRequetesSeance: the query object of the sessions of courses (a course on one week); it holds the references below
// (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TFactoryTypeSemaineEtPlace;
class TParametresTemps;
class TRequetesCours;
class TRequetesEleves;
class TRequetesElevesCours;
class TXiAbsenceEleve;
class TXiCours;
class TXiRelationCours;
class TXiRelationRessourceEleve;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesSeance : public TRequetesXi {
  KORVO_CLASSE(TRequetesSeance, TRequetesXi)
 public:
  TRequetesSeance(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                  TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace, TRequetesElevesCours* ARequetesElevesCours,
                  TRequetesEleves* ARequetesEleves, TRequetesCours* ARequetesCours, TXiRessource* AXiRessource,
                  TXiAbsenceEleve* AXiAbsenceEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                  TXiRelationCours* AXiRelationCours)
      : XiCours(AXiCours),
        ParametresTemps(AParametresTemps),
        FactoryTypeSemaineEtPlace(AFactoryTypeSemaineEtPlace),
        RequetesElevesCours(ARequetesElevesCours),
        RequetesEleves(ARequetesEleves),
        RequetesCours(ARequetesCours),
        XiRessource(AXiRessource),
        XiAbsenceEleve(AXiAbsenceEleve),
        XiRelationRessourceEleve(AXiRelationRessourceEleve),
        XiRelationCours(AXiRelationCours) {}

  TXiCours* const XiCours;
  TParametresTemps* const ParametresTemps;
  TFactoryTypeSemaineEtPlace* const FactoryTypeSemaineEtPlace;
  TRequetesElevesCours* const RequetesElevesCours;
  TRequetesEleves* const RequetesEleves;
  TRequetesCours* const RequetesCours;
  TXiRessource* const XiRessource;
  TXiAbsenceEleve* const XiAbsenceEleve;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;
  TXiRelationCours* const XiRelationCours;
};

}  // namespace korvo
