#include "planning/requetes/RequetesVisuAnnulationCours.h"

#include "planning/requetes/RequetesVisuTypologieCours.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"

namespace korvo {

std::string TRequetesVisuAnnulationCours::StrTypologieAnnulation(uint32_t AAnnulation) const {
  const TypeAnnulationCours* a = XiAnnulationCours->Contenu(AAnnulation);
  return a ? RequetesVisuTypologieCours->StrTypologieCours(a->NumeroTypologie, true) : std::string();
}

std::string TRequetesVisuAnnulationCours::StrMotifAnnulation(uint32_t AAnnulation) const {
  const TypeAnnulationCours* a = XiAnnulationCours->Contenu(AAnnulation);
  const TypeMotifAnnulation* motif = a ? XiMotifAnnulation->Contenu(a->NumeroMotifAnnulation) : nullptr;
  return motif ? motif->Libelle : std::string();
}

}  // namespace korvo
