// TXiRelationRessourcePartition: the parts (TD and option resources) of each partition; a part is in at most one.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

class TXiPartition;
class TXiRessource;

struct TypeRelationRessourcePartition {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;  // the part
  uint32_t NumeroPartition = 0;
  friend bool operator==(const TypeRelationRessourcePartition&, const TypeRelationRessourcePartition&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRessourcePartition, (), (Ident, NumeroRessource, NumeroPartition))

class TXiRelationRessourcePartition_Base : public TXiClientServeur<TypeRelationRessourcePartition> {
  KORVO_CLASSE(TXiRelationRessourcePartition_Base, TXiClientServeur<TypeRelationRessourcePartition>)
 public:
  TXiRelationRessourcePartition_Base(TXiPartition* AXiPartition, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPartition* XiPartition = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessource = nullptr;  // unique
  TIndex* IndexPartitionRessource = nullptr;
};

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
