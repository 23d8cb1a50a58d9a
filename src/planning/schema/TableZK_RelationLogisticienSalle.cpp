#include "planning/schema/TableZK_RelationLogisticienSalle.h"

#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationLogisticienSalle::~TXiRelationLogisticienSalle() = default;

uint32_t TXiRelationLogisticienSalle::TrouverRelation(uint32_t ALogisticien, uint32_t ASalle) {
  TypeRelationLogisticienSalle cle;
  cle.NumeroLogisticien = ALogisticien;
  cle.NumeroSalle = ASalle;
  return IndexLogisticienSalle->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationLogisticienSalle::ListeSallesDeLogisticien(uint32_t ALogisticien) {
  TypeRelationLogisticienSalle cle;
  cle.NumeroLogisticien = ALogisticien;
  std::vector<uint32_t> r;
  for (uint32_t n : IndexLogisticienSalle->ChercherNumeros(cle, 1).Items()) r.push_back(Contenu(n)->NumeroSalle);
  return r;
}

std::vector<uint32_t> TXiRelationLogisticienSalle::ListeLogisticiensDeSalle(uint32_t ASalle) {
  TypeRelationLogisticienSalle cle;
  cle.NumeroSalle = ASalle;
  std::vector<uint32_t> r;
  for (uint32_t n : IndexSalleLogisticien->ChercherNumeros(cle, 1).Items()) r.push_back(Contenu(n)->NumeroLogisticien);
  return r;
}

}  // namespace korvo
