// TRequetesNotation: the query object of grading services, homework, modules, periods and their resources; it holds
// the references below (set once, not owned). The parent of a resource is always TRequetesRessources::RessourceMere:
// grading periods are closed per class, so a TD or an option is judged through its class. Missing articles give
// false, 0 or empty unless a line says otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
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

  // The last module, in the order of the service's module relations, of the service's parent service (of the service
  // itself when it has none) whose resource is the parent of ARessource; 0 when none or the service is missing.
  uint32_t ModuleNotationDeRessource(uint32_t ARessource, uint32_t AService) const;
  // The modules of the resource, by position (Ordre).
  std::vector<uint32_t> ModulesNotationParOrdre(uint32_t ARessource) const;
  // The parents of the service's groups, classes, TDs and options, ascending.
  std::vector<uint32_t> RessourcesMeresDeService(uint32_t AService) const;
  // The number of services under AServicePere in the module (0: its top-level ones) minus one; 0 when none.
  uint32_t DernierRangSousServices(uint32_t AModule, uint32_t AServicePere) const;
  uint32_t DernierRangServicesModule(uint32_t AModule) const { return DernierRangSousServices(AModule, 0); }
  // The homework of the service and of its child services, each once, by date then number.
  std::vector<uint32_t> DevoirsDeService(uint32_t AService) const;
  // Whether the homework counts for the period (or, without one, for some period of the calendar) and the parent
  // resource: one of its homework-resource-period relations there has a resource whose parent is ARessourceMere (any
  // resource when ARessourceMere is 0). True without period nor calendar; false for a missing homework.
  bool DevoirConcerne(uint32_t ADevoir, uint32_t ACalendrier, uint32_t ARessourceMere, uint32_t APeriode) const;
  // The homework of DevoirsDeService that DevoirConcerne holds for, ascending.
  std::vector<uint32_t> DevoirsConcernes(uint32_t AService, uint32_t ACalendrier, uint32_t ARessourceMere,
                                         uint32_t APeriode) const;
  // True without period, or when the period is closed on the parent of none of the service's resources.
  bool PeriodeNonClotureePourService(uint32_t AService, uint32_t APeriode) const;
  // PeriodeNonClotureePourService for each period of APeriodes, in its order, the service's resources read once.
  std::vector<bool> PeriodesNonClotureesPourService(uint32_t AService, const std::vector<uint32_t>& APeriodes) const;
  // Whether ARessource is one of the service's classes, the parent of one of its TDs or options, or the parent of a
  // component of one of its groups.
  bool RessourceDansService(uint32_t AService, uint32_t ARessource) const;
  // False when a period active for the service is closed on the parent of one of its resources.
  bool AucunePeriodeActiveCloturee(uint32_t AService) const;
  // Whether some homework of the service is tied to a resource R of the service and an active period P of the
  // service that is closed on R's parent.
  bool NotesDansPeriodeCloturee(uint32_t AService) const;
  // Whether the homework is tied to a resource R of its service and a period closed on R's parent.
  bool DevoirDansPeriodeCloturee(uint32_t ADevoir) const;
  // Whether the student is, on the homework's date, in one of the resources of its service.
  bool EleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir) const;
  // Whether ARessource is a teacher among the service's resources.
  bool EstProfesseurDeService(uint32_t AService, uint32_t ARessource) const;
  // True for a service without parent; else the parent's "appraisal per sub-service" report-card option.
  bool AppreciationParService(uint32_t AService) const;
  bool ProfesseurPeutApprecier(uint32_t AService, uint32_t ARessource) const {
    return EstProfesseurDeService(AService, ARessource) && AppreciationParService(AService);
  }
  bool EstServiceFils(uint32_t AService) const;
  bool EstServicePere(uint32_t AService) const;
  // Whether the dates [ADebut, AFin] of the resource in the period (0: the period's own) overlap none of the
  // resource's dates in the other periods of the period's calendar (their 0 dates being those periods' own), bounds
  // included. True for a period without calendar; false when ADebut > AFin. Raises EExceptionArticleInexistant for a
  // missing period.
  bool DatesRessourceSansChevauchement(uint32_t APeriode, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
  // Whether [ADebut, AFin] overlaps no other period of the period's calendar, bounds included. True for a period
  // without calendar (or missing); false when ADebut > AFin.
  bool ComparerPeriodeNotation(uint32_t APeriode, TDateTime AFin, TDateTime ADebut) const;
  // Whether the resource's dates [ADebut, AFin] in the period (0: the period's own) are in order and overlap none of
  // its dates in the other periods of the period's calendar (DatesRessourceSansChevauchement). Raises
  // EExceptionArticleInexistant for a missing period.
  bool ComparerPeriodeNotationRessource(uint32_t APeriode, uint32_t ARessource, TDateTime AFin, TDateTime ADebut) const;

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
