#include "planning/schema/TableZK_RelationEleveServiceNotation.h"

#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"

namespace korvo {

TXiRelationEleveServiceNotation_Base::TXiRelationEleveServiceNotation_Base(
    TXiEleve* AXiEleve, TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation)
    : XiEleve(AXiEleve), XiRelationPeriodeNotationServiceNotation(AXiRelationPeriodeNotationServiceNotation) {}

TXiRelationEleveServiceNotation::~TXiRelationEleveServiceNotation() = default;

void TXiRelationEleveServiceNotation_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationEleveServiceNotation>::ApresConstruction();
  IndexEleveRelation = CreerIndex({"NumeroEleve", "NumeroRelationPeriodeNotationService"}, true);
  IndexRelationEleve = CreerIndex({"NumeroRelationPeriodeNotationService", "NumeroEleve"}, false);
}

void TXiRelationEleveServiceNotation_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationEleveServiceNotation>::DeclarerReferencements();
  DeclarerReference("NumeroEleve", XiEleve, false);
  DeclarerReference("NumeroRelationPeriodeNotationService", XiRelationPeriodeNotationServiceNotation, false);
}

uint32_t TXiRelationEleveServiceNotation::TrouverRelation(uint32_t AEleve, uint32_t ARelation) {
  TypeRelationEleveServiceNotation cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroRelationPeriodeNotationService = ARelation;
  return IndexEleveRelation->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationEleveServiceNotation::ChercherParNumeroEleve(uint32_t AEleve) {
  TypeRelationEleveServiceNotation cle;
  cle.NumeroEleve = AEleve;
  return IndexEleveRelation->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationEleveServiceNotation::ChercherParNumeroRelationPeriodeNotationService(
    uint32_t ARelation) {
  TypeRelationEleveServiceNotation cle;
  cle.NumeroRelationPeriodeNotationService = ARelation;
  return IndexRelationEleve->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
