// TRequetesAnnulationCours: the query object of course cancellations: which cancellations concern a resource, a set
// of resources or a student over a period, which resources a cancellation concerns, and on which dates; it holds the
// references below (set once, not owned).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "serialisation/Valeurs/Type_RessourceExDomaine.h"
#include "tables/BaseXi.h"

namespace korvo {

// (cancellation, weeks) pairs.
using TypeAnnulationsEtDomaines = std::vector<TypeCardinalDomaine>;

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
  // The same relations as (resource, its weeks within ADomaine); a resource gone is kept as no resource.
  std::vector<TypeRessourceExDomaine> ListeRessourcesExDomainesDAnnulation(uint32_t AAnnulation,
                                                                           const TypeDomaine& ADomaine,
                                                                           TypeListeGenreRessource AMasque) const;
  // Their resources, sorted, each once.
  std::vector<TypeRessourceEx> RessourcesExDAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                       TypeListeGenreRessource AMasque) const;

  // Whether a cancellation at that place is placed (the number of places of a week stands for none).
  bool EstAnnulationPlacee(int32_t APlace) const;
  // The weeks of the cancellation in which it concerns the student through the resource: the cancellation's weeks
  // for the resource, those the student attends the resource (of a placed cancellation: on its day).
  TypeDomaine DomaineAnnulationPourEleve(uint32_t AEleve, uint32_t ARessource, uint32_t AAnnulation) const;
  // Whether the cancellation has a week in ADomaine between the two dates (a placed cancellation's day counted);
  // false for a missing cancellation.
  bool AnnulationDansPeriode(uint32_t AAnnulation, const TypeDomaine& ADomaine, TDateTime ADebut, TDateTime AFin) const;
  // (cancellation, weeks) of the cancellations of the student's classes and parts over the period, sorted.
  TypeAnnulationsEtDomaines AnnulationsDeEleve(uint32_t AEleve, const TypeDomaine& ADomaine, TDateTime ADebut,
                                               TDateTime AFin) const;
  // (cancellation, weeks) of the resource's cancellations over the period, one pair per cancellation, sorted.
  TypeAnnulationsEtDomaines AnnulationsDeRessource(uint32_t ARessource, const TypeDomaine& ADomaine, TDateTime ADebut,
                                                   TDateTime AFin) const;
  // (cancellation, weeks within ADomaine) of every relation of the resources, one pair per distinct week set, sorted.
  TypeAnnulationsEtDomaines AnnulationsDeRessources(std::span<const uint32_t> ARessources,
                                                    const TypeDomaine& ADomaine) const;
  // The one-day intervals of the cancellation's dates for the resource; empty for an unplaced or missing one.
  TIntervalDatetimeDynArray DatesDAnnulationPourRessource(uint32_t AAnnulation, uint32_t ARessource) const;
  bool AnnulationDateDansIntervalles(uint32_t AAnnulation, uint32_t ARessource,
                                     const TIntervalDatetimeDynArray& AIntervalles) const;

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
