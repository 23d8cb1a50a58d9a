// TXiRelationServiceNotationModuleNotation: where a grading service sits in a grading module: under a parent service (0
// = at the top) at a position unique under that parent; a service once per module.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationServiceNotationModuleNotation {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroModuleNotation = 0;
  uint32_t NumeroServicePere = 0;  // 0 = top of the module
  uint32_t Ordre = 0;
  friend bool operator==(const TypeRelationServiceNotationModuleNotation&,
                         const TypeRelationServiceNotationModuleNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationServiceNotationModuleNotation, (),
                      (Ident, NumeroServiceNotation, NumeroModuleNotation, NumeroServicePere, Ordre))

class TXiModuleNotation;
class TXiServiceNotation;

class TXiRelationServiceNotationModuleNotation_Base
    : public TXiClientServeur<TypeRelationServiceNotationModuleNotation> {
  KORVO_CLASSE(TXiRelationServiceNotationModuleNotation_Base,
               TXiClientServeur<TypeRelationServiceNotationModuleNotation>)
 public:
  TXiRelationServiceNotationModuleNotation_Base(TXiModuleNotation* AXiModuleNotation,
                                                TXiServiceNotation* AXiServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiModuleNotation* XiModuleNotation = nullptr;
  TXiServiceNotation* XiServiceNotation = nullptr;
  TIndex* IndexModulePereOrdre = nullptr;  // unique
  TIndex* IndexServiceModule = nullptr;    // unique
  TIndex* IndexNumeroServicePere = nullptr;
};

class TXiRelationServiceNotationModuleNotation : public TXiRelationServiceNotationModuleNotation_Base {
  KORVO_CLASSE(TXiRelationServiceNotationModuleNotation, TXiRelationServiceNotationModuleNotation_Base)
 public:
  using TXiRelationServiceNotationModuleNotation_Base::TXiRelationServiceNotationModuleNotation_Base;
  ~TXiRelationServiceNotationModuleNotation() override;
  uint32_t TrouverRelation(uint32_t AService, uint32_t AModule);
  uint32_t TrouverParPosition(uint32_t AModule, uint32_t APere, uint32_t AOrdre);
  // By parent, then Ordre.
  std::vector<uint32_t> ChercherParNumeroModuleNotation(uint32_t AModule);
  // By module.
  std::vector<uint32_t> ChercherParNumeroServiceNotation(uint32_t AService);
  // By Ordre.
  std::vector<uint32_t> ChercherParNumeroModuleNotationEtNumeroServicePere(uint32_t AModule, uint32_t APere);
  std::vector<uint32_t> ListeModulesDeService(uint32_t AService);
  std::vector<uint32_t> ListeServicesDeModule(uint32_t AModule);
  std::vector<uint32_t> ListeSousServices(uint32_t AModule, uint32_t APere);
  // 0 when the service is not in the module.
  uint32_t GetOrdre(uint32_t AModule, uint32_t AService);
};

}  // namespace korvo
