#include "planning/schema/TableZK_RelationCursusModule.h"

#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Module.h"

namespace korvo {

TXiRelationCursusModule_Base::TXiRelationCursusModule_Base(TXiCursus* AXiCursus, TXiModule* AXiModule)
    : XiCursus(AXiCursus), XiModule(AXiModule) {}

TXiRelationCursusModule::~TXiRelationCursusModule() = default;

void TXiRelationCursusModule_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationCursusModule>::ApresConstruction();
  IndexCursusModule = CreerIndex({"NumeroCursus", "NumeroModule"}, true);
  IndexModuleCursus = CreerIndex({"NumeroModule", "NumeroCursus"}, false);
}

void TXiRelationCursusModule_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationCursusModule>::DeclarerReferencements();
  DeclarerReference("NumeroCursus", XiCursus, false);
  DeclarerReference("NumeroModule", XiModule, false);
}

std::vector<uint32_t> TXiRelationCursusModule::ListeModulesDeCursus(uint32_t ACursus) {
  TypeRelationCursusModule cle;
  cle.NumeroCursus = ACursus;
  std::vector<uint32_t> r;
  for (uint32_t n : IndexCursusModule->ChercherNumeros(cle, 1).Items()) r.push_back(Contenu(n)->NumeroModule);
  return r;
}

std::vector<uint32_t> TXiRelationCursusModule::ListeCursusDeModule(uint32_t AModule) {
  TypeRelationCursusModule cle;
  cle.NumeroModule = AModule;
  std::vector<uint32_t> r;
  for (uint32_t n : IndexModuleCursus->ChercherNumeros(cle, 1).Items()) r.push_back(Contenu(n)->NumeroCursus);
  return r;
}

std::vector<uint32_t> TXiRelationCursusModule::ChercherParNumeroModule(uint32_t AModule) {
  TypeRelationCursusModule cle;
  cle.NumeroModule = AModule;
  return IndexModuleCursus->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
