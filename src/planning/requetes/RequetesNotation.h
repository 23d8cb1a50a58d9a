// TRequetesNotation: the query object of grading services, homework, modules, periods and their resources; it holds
// the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesAbsenceEleve;
class TRequetesCalculMoyenne;
class TRequetesClasses;
class TRequetesEleves;
class TRequetesRessources;
class TXiCalendrierNotation;
class TXiDevoir;
class TXiMaquetteBulletin;
class TXiModuleNotation;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiRelationDevoirRessourcePeriodeNotation;
class TXiRelationEleveServiceNotation;
class TXiRelationPeriodeNotationModuleNotation;
class TXiRelationPeriodeNotationServiceNotation;
class TXiRelationRessourcePeriodeNotation;
class TXiRelationRessourceServiceNotation;
class TXiRelationServiceNotationModuleNotation;
class TXiRelationServicesNotation;
class TXiRessource;
class TXiServiceNotation;

// Main thread only, as the base that owns it.
class TRequetesNotation : public TRequetesXi {
  KORVO_CLASSE(TRequetesNotation, TRequetesXi)
 public:
  TRequetesNotation(TRequetesCalculMoyenne* ARequetesCalculMoyenne, TXiRessource* AXiRessource, TXiDevoir* AXiDevoir,
                    TXiNoteDEleve* AXiNoteDEleve, TXiPeriodeNotation* AXiPeriodeNotation,
                    TXiCalendrierNotation* AXiCalendrierNotation, TXiServiceNotation* AXiServiceNotation,
                    TXiRelationServicesNotation* AXiRelationServicesNotation, TXiModuleNotation* AXiModuleNotation,
                    TXiMaquetteBulletin* AXiMaquetteBulletin,
                    TXiRelationPeriodeNotationModuleNotation* AXiRelationPeriodeNotationModuleNotation,
                    TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation,
                    TXiRelationRessourcePeriodeNotation* AXiRelationRessourcePeriodeNotation,
                    TXiRelationRessourceServiceNotation* AXiRelationRessourceServiceNotation,
                    TXiRelationServiceNotationModuleNotation* AXiRelationServiceNotationModuleNotation,
                    TXiRelationEleveServiceNotation* AXiRelationEleveServiceNotation,
                    TXiRelationDevoirRessourcePeriodeNotation* AXiRelationDevoirRessourcePeriodeNotation,
                    TParametresTemps* AParametresTemps, TRequetesAbsenceEleve* ARequetesAbsenceEleve,
                    TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                    TRequetesEleves* ARequetesEleves)
      : RequetesCalculMoyenne(ARequetesCalculMoyenne),
        XiRessource(AXiRessource),
        XiDevoir(AXiDevoir),
        XiNoteDEleve(AXiNoteDEleve),
        XiPeriodeNotation(AXiPeriodeNotation),
        XiCalendrierNotation(AXiCalendrierNotation),
        XiServiceNotation(AXiServiceNotation),
        XiRelationServicesNotation(AXiRelationServicesNotation),
        XiModuleNotation(AXiModuleNotation),
        XiMaquetteBulletin(AXiMaquetteBulletin),
        XiRelationPeriodeNotationModuleNotation(AXiRelationPeriodeNotationModuleNotation),
        XiRelationPeriodeNotationServiceNotation(AXiRelationPeriodeNotationServiceNotation),
        XiRelationRessourcePeriodeNotation(AXiRelationRessourcePeriodeNotation),
        XiRelationRessourceServiceNotation(AXiRelationRessourceServiceNotation),
        XiRelationServiceNotationModuleNotation(AXiRelationServiceNotationModuleNotation),
        XiRelationEleveServiceNotation(AXiRelationEleveServiceNotation),
        XiRelationDevoirRessourcePeriodeNotation(AXiRelationDevoirRessourcePeriodeNotation),
        ParametresTemps(AParametresTemps),
        RequetesAbsenceEleve(ARequetesAbsenceEleve),
        RequetesClasses(ARequetesClasses),
        RequetesRessources(ARequetesRessources),
        RequetesEleves(ARequetesEleves) {}

  TRequetesCalculMoyenne* const RequetesCalculMoyenne;
  TXiRessource* const XiRessource;
  TXiDevoir* const XiDevoir;
  TXiNoteDEleve* const XiNoteDEleve;
  TXiPeriodeNotation* const XiPeriodeNotation;
  TXiCalendrierNotation* const XiCalendrierNotation;
  TXiServiceNotation* const XiServiceNotation;
  TXiRelationServicesNotation* const XiRelationServicesNotation;
  TXiModuleNotation* const XiModuleNotation;
  TXiMaquetteBulletin* const XiMaquetteBulletin;
  TXiRelationPeriodeNotationModuleNotation* const XiRelationPeriodeNotationModuleNotation;
  TXiRelationPeriodeNotationServiceNotation* const XiRelationPeriodeNotationServiceNotation;
  TXiRelationRessourcePeriodeNotation* const XiRelationRessourcePeriodeNotation;
  TXiRelationRessourceServiceNotation* const XiRelationRessourceServiceNotation;
  TXiRelationServiceNotationModuleNotation* const XiRelationServiceNotationModuleNotation;
  TXiRelationEleveServiceNotation* const XiRelationEleveServiceNotation;
  TXiRelationDevoirRessourcePeriodeNotation* const XiRelationDevoirRessourcePeriodeNotation;
  TParametresTemps* const ParametresTemps;
  TRequetesAbsenceEleve* const RequetesAbsenceEleve;
  TRequetesClasses* const RequetesClasses;
  TRequetesRessources* const RequetesRessources;
  TRequetesEleves* const RequetesEleves;
};

}  // namespace korvo
