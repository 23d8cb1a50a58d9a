#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

TXiRelationServiceNotationModuleNotation::~TXiRelationServiceNotationModuleNotation() = default;

uint32_t TXiRelationServiceNotationModuleNotation::TrouverRelation(uint32_t AService, uint32_t AModule) {
  TypeRelationServiceNotationModuleNotation cle;
  cle.NumeroServiceNotation = AService;
  cle.NumeroModuleNotation = AModule;
  return IndexServiceModule->ChercherPremier(cle);
}

uint32_t TXiRelationServiceNotationModuleNotation::TrouverParPosition(uint32_t AModule, uint32_t APere,
                                                                      uint32_t AOrdre) {
  TypeRelationServiceNotationModuleNotation cle;
  cle.NumeroModuleNotation = AModule;
  cle.NumeroServicePere = APere;
  cle.Ordre = AOrdre;
  return IndexModulePereOrdre->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationServiceNotationModuleNotation::ChercherParNumeroModuleNotation(uint32_t AModule) {
  TypeRelationServiceNotationModuleNotation cle;
  cle.NumeroModuleNotation = AModule;
  return IndexModulePereOrdre->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationServiceNotationModuleNotation::ChercherParNumeroServiceNotation(uint32_t AService) {
  TypeRelationServiceNotationModuleNotation cle;
  cle.NumeroServiceNotation = AService;
  return IndexServiceModule->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationServiceNotationModuleNotation::ChercherParNumeroModuleNotationEtNumeroServicePere(
    uint32_t AModule, uint32_t APere) {
  TypeRelationServiceNotationModuleNotation cle;
  cle.NumeroModuleNotation = AModule;
  cle.NumeroServicePere = APere;
  return IndexModulePereOrdre->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRelationServiceNotationModuleNotation::ListeModulesDeService(uint32_t AService) {
  return ListeChamp(*this, ChercherParNumeroServiceNotation(AService),
                    &TypeRelationServiceNotationModuleNotation::NumeroModuleNotation);
}

std::vector<uint32_t> TXiRelationServiceNotationModuleNotation::ListeServicesDeModule(uint32_t AModule) {
  return ListeChamp(*this, ChercherParNumeroModuleNotation(AModule),
                    &TypeRelationServiceNotationModuleNotation::NumeroServiceNotation);
}

std::vector<uint32_t> TXiRelationServiceNotationModuleNotation::ListeSousServices(uint32_t AModule, uint32_t APere) {
  return ListeChamp(*this, ChercherParNumeroModuleNotationEtNumeroServicePere(AModule, APere),
                    &TypeRelationServiceNotationModuleNotation::NumeroServiceNotation);
}

uint32_t TXiRelationServiceNotationModuleNotation::GetOrdre(uint32_t AModule, uint32_t AService) {
  const TypeRelationServiceNotationModuleNotation* r = Contenu(TrouverRelation(AService, AModule));
  return r ? r->Ordre : 0;
}

}  // namespace korvo
