// TXiRelationDevoirRessourcePeriodeNotation: which homework counts for which resource in which grading period (each
// triple once).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationDevoirRessourcePeriodeNotation : public TXiRelationDevoirRessourcePeriodeNotation_Base {
  KORVO_CLASSE(TXiRelationDevoirRessourcePeriodeNotation, TXiRelationDevoirRessourcePeriodeNotation_Base)
 public:
  using TXiRelationDevoirRessourcePeriodeNotation_Base::TXiRelationDevoirRessourcePeriodeNotation_Base;
  ~TXiRelationDevoirRessourcePeriodeNotation() override;
  uint32_t TrouverRelation(uint32_t ADevoir, uint32_t ARessource, uint32_t APeriode);
  // By resource, then period.
  std::vector<uint32_t> ChercherParNumeroDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ChercherParNumeroPeriodeNotation(uint32_t APeriode);
  // The homework of the period's relations, ascending; only the published ones when ASeulementPublies.
  std::vector<uint32_t> EnsembleDevoirsDePeriode(uint32_t APeriode, bool ASeulementPublies);
  std::vector<uint32_t> EnsemblePeriodesDeDevoirPourRessource(uint32_t ARessource, uint32_t ADevoir);
  std::vector<uint32_t> EnsembleRessourcesDeDevoirPourPeriode(uint32_t APeriode, uint32_t ADevoir);
};

}  // namespace korvo
