// TXiRelationPeriodeNotationServiceNotation: the grading periods in which a grading service is graded, with its
// averaging options (each pair once).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation_Genere.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationPeriodeNotationServiceNotation : public TXiRelationPeriodeNotationServiceNotation_Base {
  KORVO_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiRelationPeriodeNotationServiceNotation_Base)
 public:
  using TXiRelationPeriodeNotationServiceNotation_Base::TXiRelationPeriodeNotationServiceNotation_Base;
  // Averages by sub-subject, every coefficient 1.00.
  void InitialiserArticle(TypeRelationPeriodeNotationServiceNotation& article) override;
  uint32_t TrouverRelation(uint32_t APeriode, uint32_t AService);
  // By service.
  std::vector<uint32_t> ChercherParNumeroPeriodeNotation(uint32_t APeriode);
  std::vector<uint32_t> ListeServicesDePeriode(uint32_t APeriode);
  std::vector<uint32_t> ListePeriodesDeService(uint32_t AService);
  // False when they are not linked.
  bool EstPeriodeActive(uint32_t APeriode, uint32_t AService);
  // 256 (1.00) when they are not linked.
  uint16_t GetCoefficientService(uint32_t APeriode, uint32_t AService);
  uint32_t GetPeriodeNotation(uint32_t ANumero) const;
  uint32_t GetServiceNotation(uint32_t ANumero) const;
};

}  // namespace korvo
