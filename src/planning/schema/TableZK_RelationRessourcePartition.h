// TXiRelationRessourcePartition: the parts (TD and option resources) of each partition; a part is in at most one.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationRessourcePartition_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiPartition;
class TXiRessource;

class TXiRelationRessourcePartition : public TXiRelationRessourcePartition_Base {
  KORVO_CLASSE(TXiRelationRessourcePartition, TXiRelationRessourcePartition_Base)
 public:
  using TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base;
  ~TXiRelationRessourcePartition() override;
  uint32_t ChercherParRessource(uint32_t ARessource);
  std::vector<uint32_t> ListeRelationsDePartition(uint32_t APartition);
  uint32_t GetPartitionDeRessource(uint32_t ARessource);
  // The class of the part's partition, 0 when it is in none.
  uint32_t GetClasseDeRessource(uint32_t ARessource);
  std::vector<uint32_t> ListeRessourcesDePartition(uint32_t APartition);
};

}  // namespace korvo
