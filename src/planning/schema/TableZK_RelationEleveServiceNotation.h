// TXiRelationEleveServiceNotation: a student's bonus in a grading service for a period (through their period-service
// relation).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationEleveServiceNotation_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationEleveServiceNotation : public TXiRelationEleveServiceNotation_Base {
  KORVO_CLASSE(TXiRelationEleveServiceNotation, TXiRelationEleveServiceNotation_Base)
 public:
  using TXiRelationEleveServiceNotation_Base::TXiRelationEleveServiceNotation_Base;
  ~TXiRelationEleveServiceNotation() override;
  uint32_t TrouverRelation(uint32_t AEleve, uint32_t ARelation);
  std::vector<uint32_t> ChercherParNumeroEleve(uint32_t AEleve);
  // By student.
  std::vector<uint32_t> ChercherParNumeroRelationPeriodeNotationService(uint32_t ARelation);
};

}  // namespace korvo
