#include "planning/schema/TableZK_RelationRessourcePartition.h"

#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationRessourcePartition::~TXiRelationRessourcePartition() = default;

uint32_t TXiRelationRessourcePartition::ChercherParRessource(uint32_t ARessource) {
  TypeRelationRessourcePartition cle;
  cle.NumeroRessource = ARessource;
  return IndexRessource->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationRessourcePartition::ListeRelationsDePartition(uint32_t APartition) {
  TypeRelationRessourcePartition cle;
  cle.NumeroPartition = APartition;
  return IndexPartitionRessource->ChercherNumeros(cle, 1).Items();
}

uint32_t TXiRelationRessourcePartition::GetPartitionDeRessource(uint32_t ARessource) {
  const TypeRelationRessourcePartition* r = Contenu(ChercherParRessource(ARessource));
  return r ? r->NumeroPartition : 0;
}

uint32_t TXiRelationRessourcePartition::GetClasseDeRessource(uint32_t ARessource) {
  const TypePartition* p = XiPartition ? XiPartition->Contenu(GetPartitionDeRessource(ARessource)) : nullptr;
  return p ? p->NumeroClasse : 0;
}

std::vector<uint32_t> TXiRelationRessourcePartition::ListeRessourcesDePartition(uint32_t APartition) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListeRelationsDePartition(APartition)) r.push_back(Contenu(n)->NumeroRessource);
  return r;
}

}  // namespace korvo
