// TXiRelationPeriodeNotationModuleNotation: the grading modules used in each grading period, with their roundings (each
// pair once).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation_Genere.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationPeriodeNotationModuleNotation : public TXiRelationPeriodeNotationModuleNotation_Base {
  KORVO_CLASSE(TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationModuleNotation_Base)
 public:
  using TXiRelationPeriodeNotationModuleNotation_Base::TXiRelationPeriodeNotationModuleNotation_Base;
  ~TXiRelationPeriodeNotationModuleNotation() override;
  uint32_t TrouverRelation(uint32_t APeriode, uint32_t AModule);
  std::vector<uint32_t> ListeModulesDePeriode(uint32_t APeriode);
  // By relation number.
  std::vector<uint32_t> ListePeriodesDeModule(uint32_t AModule);
};

}  // namespace korvo
