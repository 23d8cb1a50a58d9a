// TRequetesMatieres: the query object of subjects shown for courses and cancellations; it holds the references below
// (set once, not owned).
#pragma once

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
