// TXiRelationLogisticienSalle: the rooms looked after by logistics staff (each pair once).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationLogisticienSalle_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationLogisticienSalle : public TXiRelationLogisticienSalle_Base {
  KORVO_CLASSE(TXiRelationLogisticienSalle, TXiRelationLogisticienSalle_Base)
 public:
  using TXiRelationLogisticienSalle_Base::TXiRelationLogisticienSalle_Base;
  ~TXiRelationLogisticienSalle() override;
  uint32_t TrouverRelation(uint32_t ALogisticien, uint32_t ASalle);
  std::vector<uint32_t> ListeSallesDeLogisticien(uint32_t ALogisticien);
  std::vector<uint32_t> ListeLogisticiensDeSalle(uint32_t ASalle);
};

}  // namespace korvo
