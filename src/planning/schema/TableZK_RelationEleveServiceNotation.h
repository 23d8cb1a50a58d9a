// TXiRelationEleveServiceNotation: a student's bonus in a grading service for a period (through their period-service
// relation).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationEleveServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  uint16_t Bonus = 0;  // grade form
  friend bool operator==(const TypeRelationEleveServiceNotation&, const TypeRelationEleveServiceNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveServiceNotation, (),
                      (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus))

class TXiEleve;
class TXiRelationPeriodeNotationServiceNotation;

class TXiRelationEleveServiceNotation_Base : public TXiClientServeur<TypeRelationEleveServiceNotation> {
  KORVO_CLASSE(TXiRelationEleveServiceNotation_Base, TXiClientServeur<TypeRelationEleveServiceNotation>)
 public:
  TXiRelationEleveServiceNotation_Base(
      TXiEleve* AXiEleve, TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiEleve* XiEleve = nullptr;
  TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation = nullptr;
  TIndex* IndexEleveRelation = nullptr;  // unique
  TIndex* IndexRelationEleve = nullptr;
};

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
