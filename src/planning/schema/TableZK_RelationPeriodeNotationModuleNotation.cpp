#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"

namespace korvo {

TXiRelationPeriodeNotationModuleNotation::~TXiRelationPeriodeNotationModuleNotation() = default;

uint32_t TXiRelationPeriodeNotationModuleNotation::TrouverRelation(uint32_t APeriode, uint32_t AModule) {
  TypeRelationPeriodeNotationModuleNotation cle;
  cle.NumeroPeriodeNotation = APeriode;
  cle.NumeroModuleNotation = AModule;
  return IndexPeriodeModule->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationPeriodeNotationModuleNotation::ListeModulesDePeriode(uint32_t APeriode) {
  TypeRelationPeriodeNotationModuleNotation cle;
  cle.NumeroPeriodeNotation = APeriode;
  return ListeChamp(*this, IndexPeriodeModule->ChercherNumeros(cle, 1).Items(),
                    &TypeRelationPeriodeNotationModuleNotation::NumeroModuleNotation);
}

std::vector<uint32_t> TXiRelationPeriodeNotationModuleNotation::ListePeriodesDeModule(uint32_t AModule) {
  TypeRelationPeriodeNotationModuleNotation cle;
  cle.NumeroModuleNotation = AModule;
  return ListeChamp(*this, IndexNumeroModuleNotation->ChercherNumeros(cle).Items(),
                    &TypeRelationPeriodeNotationModuleNotation::NumeroPeriodeNotation);
}

}  // namespace korvo
