// TRequetesMatieres: the query object of subjects shown for courses and cancellations; it holds the references below
// (set once, not owned).
#pragma once

#include <cstdint>
#include <span>

#include "serialisation/Valeurs/Domaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TRequetesAnnulationCours;
class TRequetesCours;
class TRequetesEleves;
class TXiAnnulationCours;
class TXiCours;
class TXiMatiere;
class TXiRelationRessourceMatiere;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesMatieres : public TRequetesXi {
  KORVO_CLASSE(TRequetesMatieres, TRequetesXi)
 public:
  TRequetesMatieres(TXiMatiere* AXiMatiere, TRequetesAnnulationCours* ARequetesAnnulationCours,
                    TRequetesCours* ARequetesCours, TRequetesEleves* ARequetesEleves,
                    TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours, TXiRessource* AXiRessource,
                    TXiRelationRessourceMatiere* AXiRelationRessourceMatiere)
      : XiMatiere(AXiMatiere),
        RequetesAnnulationCours(ARequetesAnnulationCours),
        RequetesCours(ARequetesCours),
        RequetesEleves(ARequetesEleves),
        XiAnnulationCours(AXiAnnulationCours),
        XiCours(AXiCours),
        XiRessource(AXiRessource),
        XiRelationRessourceMatiere(AXiRelationRessourceMatiere) {}

  // A class, TD or option's personalised subject for AMatiere (its resource-subject relation's NumeroMatierePerso,
  // 0 included); otherwise AMatiere when ASinonMatiere, else 0.
  uint32_t MatierePersoDeRessource(uint32_t ARessource, uint32_t AMatiere, bool ASinonMatiere = true) const;
  // The subject AMatiere shows as for ARessourceOuEleve (a student when AEstEleve, a resource otherwise) among the
  // resources (a course's or a cancellation's classes, TDs and options): for a resource, its personalised subject
  // when it is a class, TD or option; for a student, the personalised subject its classes of the list (those it
  // attends some week of the year) agree on, the one of its first class when they differ, AMatiere when none.
  uint32_t MatierePersoParmiRessources(bool AEstEleve, uint32_t ARessourceOuEleve,
                                       std::span<const uint32_t> ARessources, uint32_t AMatiere) const;
  // The subject shown for a course (its classes, TDs and options over ADomaine) or a cancellation; 0 for a missing
  // course or cancellation. ARessourceOuEleve is a student when AParEleve.
  uint32_t MatiereAfficheeDeCours(bool AParEleve, uint32_t ARessourceOuEleve, uint32_t ACours,
                                  const TypeDomaine& ADomaine) const;
  uint32_t MatiereAfficheeDAnnulation(bool AParEleve, uint32_t ARessourceOuEleve, uint32_t AAnnulation,
                                      const TypeDomaine& ADomaine) const;
  uint32_t MatierePersoDeCours(bool AEstEleve, uint32_t ARessourceOuEleve, const TypeDomaine& ADomaine,
                               uint32_t ACours) const {
    return MatiereAfficheeDeCours(AEstEleve, ARessourceOuEleve, ACours, ADomaine);
  }
  uint32_t MatierePersoDAnnulation(bool AEstEleve, uint32_t ARessourceOuEleve, const TypeDomaine& ADomaine,
                                   uint32_t AAnnulation) const {
    return MatiereAfficheeDAnnulation(AEstEleve, ARessourceOuEleve, AAnnulation, ADomaine);
  }

  TXiMatiere* const XiMatiere;
  TRequetesAnnulationCours* const RequetesAnnulationCours;
  TRequetesCours* const RequetesCours;
  TRequetesEleves* const RequetesEleves;
  TXiAnnulationCours* const XiAnnulationCours;
  TXiCours* const XiCours;
  TXiRessource* const XiRessource;
  TXiRelationRessourceMatiere* const XiRelationRessourceMatiere;
};

}  // namespace korvo
