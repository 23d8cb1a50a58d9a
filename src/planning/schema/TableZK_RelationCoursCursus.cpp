#include "planning/schema/TableZK_RelationCoursCursus.h"

#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Module.h"

namespace korvo {

TXiRelationCoursCursus_Base::TXiRelationCoursCursus_Base(TXiCours* AXiCours, TXiCursus* AXiCursus, TXiModule* AXiModule)
    : XiCours(AXiCours), XiCursus(AXiCursus), XiModule(AXiModule) {}

TXiRelationCoursCursus::~TXiRelationCoursCursus() = default;

void TXiRelationCoursCursus_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationCoursCursus>::ApresConstruction();
  IndexCoursCursusModule = CreerIndex({"NumeroCours", "NumeroCursus", "NumeroModule"}, true);
  IndexNumeroCours = CreerIndex({"NumeroCours"}, false);
  IndexNumeroCursus = CreerIndex({"NumeroCursus"}, false);
  IndexNumeroModule = CreerIndex({"NumeroModule"}, false);
}

void TXiRelationCoursCursus_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationCoursCursus>::DeclarerReferencements();
  DeclarerReference("NumeroCours", XiCours, false);
  DeclarerReference("NumeroCursus", XiCursus, false);
  DeclarerReference("NumeroModule", XiModule, true);
}

uint32_t TXiRelationCoursCursus::Chercher(uint32_t ACours, uint32_t ACursus, uint32_t AModule) {
  TypeRelationCoursCursus cle;
  cle.NumeroCours = ACours;
  cle.NumeroCursus = ACursus;
  cle.NumeroModule = AModule;
  return IndexCoursCursusModule->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationCoursCursus::ChercherNumeros(uint32_t ACours) {
  TypeRelationCoursCursus cle;
  cle.NumeroCours = ACours;
  return IndexNumeroCours->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationCoursCursus::ChercherParNumeroCursus(uint32_t ACursus) {
  TypeRelationCoursCursus cle;
  cle.NumeroCursus = ACursus;
  return IndexNumeroCursus->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationCoursCursus::ChercherParCoursEtCursus(uint32_t ACours, uint32_t ACursus) {
  TypeRelationCoursCursus cle;
  cle.NumeroCours = ACours;
  cle.NumeroCursus = ACursus;
  return IndexCoursCursusModule->ChercherNumeros(cle, 2).Items();
}

void TXiRelationCoursCursus::CursusEtModulesDeCours(uint32_t ACours, std::vector<uint32_t>* ACursus,
                                                    std::vector<uint32_t>* AModules) {
  if (ACursus) ACursus->clear();
  if (AModules) AModules->clear();
  for (uint32_t n : ChercherNumeros(ACours)) {
    const TypeRelationCoursCursus* r = Contenu(n);
    if (ACursus) ACursus->push_back(r->NumeroCursus);
    if (AModules) AModules->push_back(r->NumeroModule);
  }
}

}  // namespace korvo
