#include "planning/requetes/RequetesMatieres.h"

#include <vector>

#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

// A class, TD or option that exists.
const TypeRessource* RessourceDeClasse(const TXiRessource& AXiRessource, uint32_t ARessource) {
  const TypeRessource* r = AXiRessource.Contenu(ARessource);
  return r && GenreDansMasque(r->Genre, MasqueClassesEtParties) ? r : nullptr;
}

}  // namespace

uint32_t TRequetesMatieres::MatierePersoDeRessource(uint32_t ARessource, uint32_t AMatiere, bool ASinonMatiere) const {
  if (const TypeRessource* r = RessourceDeClasse(*XiRessource, ARessource))
    if (const uint32_t relation = XiRelationRessourceMatiere->TrouverRelation(r->Genre, ARessource, AMatiere))
      return XiRelationRessourceMatiere->Contenu(relation)->NumeroMatierePerso;
  return ASinonMatiere ? AMatiere : 0;
}

uint32_t TRequetesMatieres::MatierePersoParmiRessources(bool AEstEleve, uint32_t ARessourceOuEleve,
                                                        std::span<const uint32_t> ARessources,
                                                        uint32_t AMatiere) const {
  if (!AEstEleve) return MatierePersoDeRessource(ARessourceOuEleve, AMatiere);
  // The walk keeps 0 as "none yet": a relation personalised to no subject (0) leaves it unset, but differs from a
  // subject already found.
  uint32_t resultat = 0;
  for (const uint32_t v : ARessources) {
    if (!RessourceDeClasse(*XiRessource, v) ||
        !RequetesEleves->EleveDansRessourceSurDomaine(ARessourceOuEleve, v, DomaineAnneeComplete))
      continue;
    const uint32_t perso = MatierePersoDeRessource(v, AMatiere);
    if (resultat == 0) {
      resultat = perso;
    } else if (perso != resultat) {
      resultat = MatierePersoDeRessource(RequetesEleves->PremiereClasseDEleve(ARessourceOuEleve), AMatiere);
      break;
    }
  }
  return resultat != 0 ? resultat : AMatiere;
}

uint32_t TRequetesMatieres::MatiereAfficheeDeCours(bool AParEleve, uint32_t ARessourceOuEleve, uint32_t ACours,
                                                   const TypeDomaine& ADomaine) const {
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours) return 0;
  const std::vector<uint32_t> ressources =
      RequetesCours->RessourcesDeCoursSurDomaine(ACours, ADomaine, MasqueClassesEtParties);
  return MatierePersoParmiRessources(AParEleve, ARessourceOuEleve, ressources, cours->NumeroMatiere);
}

uint32_t TRequetesMatieres::MatiereAfficheeDAnnulation(bool AParEleve, uint32_t ARessourceOuEleve, uint32_t AAnnulation,
                                                       const TypeDomaine& ADomaine) const {
  const TypeAnnulationCours* annulation = XiAnnulationCours->Contenu(AAnnulation);
  if (!annulation) return 0;
  const std::vector<uint32_t> ressources =
      RequetesAnnulationCours->ListeRessourcesDAnnulation(AAnnulation, ADomaine, MasqueClassesEtParties);
  return MatierePersoParmiRessources(AParEleve, ARessourceOuEleve, ressources, annulation->NumeroMatiere);
}

}  // namespace korvo
