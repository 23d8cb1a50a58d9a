// TXiRelationServicesNotation: the parent of a grading service (a service has at most one).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationServicesNotation_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationServicesNotation : public TXiRelationServicesNotation_Base {
  KORVO_CLASSE(TXiRelationServicesNotation, TXiRelationServicesNotation_Base)
 public:
  using TXiRelationServicesNotation_Base::TXiRelationServicesNotation_Base;
  ~TXiRelationServicesNotation() override;
  uint32_t TrouverParNumeroFils(uint32_t AFils);
  // By child.
  std::vector<uint32_t> ChercherParNumeroPere(uint32_t APere);
  std::vector<uint32_t> ListeServicesFils(uint32_t APere);
  // 0 when the service has no parent.
  uint32_t GetServicePere(uint32_t AFils);
};

}  // namespace korvo
