#include "planning/schema/TableZK_RelationServicesNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

TXiRelationServicesNotation::~TXiRelationServicesNotation() = default;

uint32_t TXiRelationServicesNotation::TrouverParNumeroFils(uint32_t AFils) {
  TypeRelationServicesNotation cle;
  cle.NumeroFils = AFils;
  return IndexNumeroFils->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationServicesNotation::ChercherParNumeroPere(uint32_t APere) {
  TypeRelationServicesNotation cle;
  cle.NumeroPere = APere;
  return IndexPereFils->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationServicesNotation::ListeServicesFils(uint32_t APere) {
  return ListeChamp(*this, ChercherParNumeroPere(APere), &TypeRelationServicesNotation::NumeroFils);
}

uint32_t TXiRelationServicesNotation::GetServicePere(uint32_t AFils) {
  const TypeRelationServicesNotation* r = Contenu(TrouverParNumeroFils(AFils));
  return r ? r->NumeroPere : 0;
}

}  // namespace korvo
