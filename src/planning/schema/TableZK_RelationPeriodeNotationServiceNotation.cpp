#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

void TXiRelationPeriodeNotationServiceNotation::InitialiserArticle(
    TypeRelationPeriodeNotationServiceNotation& article) {
  TXiRelationPeriodeNotationServiceNotation_Base::InitialiserArticle(article);
  article.MoyenneParSousMatiere = true;
  article.CoefficientService = article.CoefficientNoteBasse = article.CoefficientNoteHaute = 256;
}

uint32_t TXiRelationPeriodeNotationServiceNotation::TrouverRelation(uint32_t APeriode, uint32_t AService) {
  TypeRelationPeriodeNotationServiceNotation cle;
  cle.NumeroPeriodeNotation = APeriode;
  cle.NumeroServiceNotation = AService;
  return IndexPeriodeService->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ChercherParNumeroPeriodeNotation(uint32_t APeriode) {
  TypeRelationPeriodeNotationServiceNotation cle;
  cle.NumeroPeriodeNotation = APeriode;
  return IndexPeriodeService->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ListeServicesDePeriode(uint32_t APeriode) {
  return ListeChamp(*this, ChercherParNumeroPeriodeNotation(APeriode),
                    &TypeRelationPeriodeNotationServiceNotation::NumeroServiceNotation);
}

std::vector<uint32_t> TXiRelationPeriodeNotationServiceNotation::ListePeriodesDeService(uint32_t AService) {
  TypeRelationPeriodeNotationServiceNotation cle;
  cle.NumeroServiceNotation = AService;
  return ListeChamp(*this, IndexServicePeriode->ChercherNumeros(cle, 1).Items(),
                    &TypeRelationPeriodeNotationServiceNotation::NumeroPeriodeNotation);
}

bool TXiRelationPeriodeNotationServiceNotation::EstPeriodeActive(uint32_t APeriode, uint32_t AService) {
  const TypeRelationPeriodeNotationServiceNotation* r = Contenu(TrouverRelation(APeriode, AService));
  return r && r->PeriodeActive;
}

uint16_t TXiRelationPeriodeNotationServiceNotation::GetCoefficientService(uint32_t APeriode, uint32_t AService) {
  const TypeRelationPeriodeNotationServiceNotation* r = Contenu(TrouverRelation(APeriode, AService));
  return r ? r->CoefficientService : 256;
}

uint32_t TXiRelationPeriodeNotationServiceNotation::GetPeriodeNotation(uint32_t ANumero) const {
  const TypeRelationPeriodeNotationServiceNotation* r = Contenu(ANumero);
  return r ? r->NumeroPeriodeNotation : 0;
}

uint32_t TXiRelationPeriodeNotationServiceNotation::GetServiceNotation(uint32_t ANumero) const {
  const TypeRelationPeriodeNotationServiceNotation* r = Contenu(ANumero);
  return r ? r->NumeroServiceNotation : 0;
}

}  // namespace korvo
