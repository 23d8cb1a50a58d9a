#include "planning/requetes/RequetesAnnulationCours.h"

#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

std::vector<uint32_t> TRequetesAnnulationCours::ListeRessourcesDAnnulation(uint32_t AAnnulation,
                                                                           const TypeDomaine& ADomaine,
                                                                           TypeListeGenreRessource AMasque) const {
  std::vector<uint32_t> resultat;
  for (const uint32_t n : XiRelationAnnulationCoursRessource->ChercherNumeros(AAnnulation)) {
    const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
    if (!relation || (relation->DomaineRelation * ADomaine).EstVide()) continue;
    const TypeRessource* ressource = XiRessource->Contenu(relation->NumeroRessource);
    if (ressource && GenreDansMasque(ressource->Genre, AMasque)) resultat.push_back(relation->NumeroRessource);
  }
  return resultat;
}

}  // namespace korvo
