// TXiRelationLogisticienSalle: the rooms looked after by logistics staff (each pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationLogisticienSalle {
  uint32_t Ident = 0;
  uint32_t NumeroLogisticien = 0;  // a staff member
  uint32_t NumeroSalle = 0;        // a room
  friend bool operator==(const TypeRelationLogisticienSalle&, const TypeRelationLogisticienSalle&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationLogisticienSalle, (), (Ident, NumeroLogisticien, NumeroSalle))

class TXiPersonnel;
class TXiRessource;

class TXiRelationLogisticienSalle_Base : public TXiClientServeur<TypeRelationLogisticienSalle> {
  KORVO_CLASSE(TXiRelationLogisticienSalle_Base, TXiClientServeur<TypeRelationLogisticienSalle>)
 public:
  TXiRelationLogisticienSalle_Base(TXiPersonnel* AXiPersonnel, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPersonnel* XiPersonnel = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexLogisticienSalle = nullptr;  // unique
  TIndex* IndexSalleLogisticien = nullptr;
};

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
