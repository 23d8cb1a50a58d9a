#include "planning/evaluation/RoutinesCurseurs.h"

#include <algorithm>
#include <vector>

#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo {

namespace {

// The relations between the resource and the course, in article-number order.
std::vector<uint32_t> RelationsRessourceCours(TBaseXiZK& ABase, uint32_t ARessource, uint32_t ACours) {
  std::vector<uint32_t> relations = ABase.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours);
  std::sort(relations.begin(), relations.end());
  return relations;
}

}  // namespace

bool AccederNiemeRelationRessourceCours(uint32_t ACours, uint32_t ARessource, int32_t AN) {
  TBaseXiZK& base = BaseZKEnCours();
  const std::vector<uint32_t> relations = RelationsRessourceCours(base, ARessource, ACours);
  if (AN < 1 || AN > static_cast<int32_t>(relations.size())) return false;
  return base.XiRelationCours->Curseur()->Acceder(relations[AN - 1]);
}

int32_t RangRelationRessourceCours(uint32_t ARelation) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRelationCours* relation = base.XiRelationCours->Contenu(ARelation);
  if (!relation) return 0;
  const std::vector<uint32_t> relations =
      RelationsRessourceCours(base, relation->NumeroRessource, relation->NumeroCours);
  const auto it = std::find(relations.begin(), relations.end(), ARelation);
  return it == relations.end() ? 0 : static_cast<int32_t>(it - relations.begin()) + 1;
}

bool AccederRelationHomologue(uint32_t ACours) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t courante = base.XiRelationCours->Curseur()->NumeroCourant();
  const TypeRelationCours* relation = base.XiRelationCours->Contenu(courante);
  if (!relation) return false;
  return AccederNiemeRelationRessourceCours(ACours, relation->NumeroRessource, RangRelationRessourceCours(courante));
}

uint32_t ChercherRelationRessourceCours(uint32_t ARessource, uint32_t ACours) {
  const std::vector<uint32_t> relations = RelationsRessourceCours(BaseZKEnCours(), ARessource, ACours);
  return relations.empty() ? 0 : relations.front();
}

}  // namespace korvo
