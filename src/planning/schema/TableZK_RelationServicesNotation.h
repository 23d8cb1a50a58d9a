// TXiRelationServicesNotation: the parent of a grading service (a service has at most one).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationServicesNotation {
  uint32_t Ident = 0;
  uint32_t NumeroFils = 0;
  uint32_t NumeroPere = 0;
  friend bool operator==(const TypeRelationServicesNotation&, const TypeRelationServicesNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationServicesNotation, (), (Ident, NumeroFils, NumeroPere))

class TXiServiceNotation;

class TXiRelationServicesNotation_Base : public TXiClientServeur<TypeRelationServicesNotation> {
  KORVO_CLASSE(TXiRelationServicesNotation_Base, TXiClientServeur<TypeRelationServicesNotation>)
 public:
  explicit TXiRelationServicesNotation_Base(TXiServiceNotation* AXiServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiServiceNotation* XiServiceNotation = nullptr;
  TIndex* IndexNumeroFils = nullptr;  // unique
  TIndex* IndexPereFils = nullptr;    // unique
};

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
