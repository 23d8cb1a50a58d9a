// TXiRelationServiceNotationModuleNotation: where a grading service sits in a grading module: under a parent service (0
// = at the top) at a position unique under that parent; a service once per module.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationServiceNotationModuleNotation_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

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
