#include "planning/schema/TableZK_RelationEleveServiceNotation.h"

#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"

namespace korvo {

TXiRelationEleveServiceNotation::~TXiRelationEleveServiceNotation() = default;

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
