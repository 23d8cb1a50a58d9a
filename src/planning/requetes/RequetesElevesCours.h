// TRequetesElevesCours: the students of a course, week by week, through its classes, TDs and options.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesCours;
class TRequetesEleves;
class TRequetesRessources;
class TXiCours;
class TXiEleve;
class TXiRelationCours;
class TXiRelationRessourceEleve;

// Main thread only, as the base that owns it. Sets come out ascending without repeats.
class TRequetesElevesCours : public TRequetesXi {
  KORVO_CLASSE(TRequetesElevesCours, TRequetesXi)
 public:
  TRequetesElevesCours(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps, TRequetesRessources* ARequetesRessources,
                       TRequetesEleves* ARequetesEleves, TRequetesCours* ARequetesCours, TXiCours* AXiCours,
                       TXiRelationCours* AXiRelationCours, TXiRelationRessourceEleve* AXiRelationRessourceEleve)
      : XiEleve(AXiEleve),
        ParametresTemps(AParametresTemps),
        RequetesRessources(ARequetesRessources),
        RequetesEleves(ARequetesEleves),
        RequetesCours(ARequetesCours),
        XiCours(AXiCours),
        XiRelationCours(AXiRelationCours),
        XiRelationRessourceEleve(AXiRelationRessourceEleve) {}

  // The weeks of the course in which the student attends it through the resource: the weeks of the student's stays
  // in the resource within the course's weeks, less, for a placed course, the week of an entry after the course's
  // day and the week of an exit before it. Empty for a missing course or student and for a parent course.
  TypeDomaine DomainePresenceEleveDansCours(uint32_t AEleve, uint32_t ARessource, uint32_t ACours) const;
  // The students who attend the course in ADomaine through its resources of genre AGenre.
  std::vector<uint32_t> ElevesDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                              TypeGenreRessource AGenre) const;
  // Through its classes, TDs and options.
  std::vector<uint32_t> ElevesDeCours(uint32_t ACours, const TypeDomaine& ADomaine) const;

  TXiEleve* const XiEleve;
  TParametresTemps* const ParametresTemps;
  TRequetesRessources* const RequetesRessources;
  TRequetesEleves* const RequetesEleves;
  TRequetesCours* const RequetesCours;
  TXiCours* const XiCours;
  TXiRelationCours* const XiRelationCours;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;
};

}  // namespace korvo
