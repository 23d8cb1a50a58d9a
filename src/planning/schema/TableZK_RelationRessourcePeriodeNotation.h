// TXiRelationRessourcePeriodeNotation: a resource's own dates, closing and publication dates for a grading period (each
// pair once).
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation_Genere.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationRessourcePeriodeNotation : public TXiRelationRessourcePeriodeNotation_Base {
  KORVO_CLASSE(TXiRelationRessourcePeriodeNotation, TXiRelationRessourcePeriodeNotation_Base)
 public:
  using TXiRelationRessourcePeriodeNotation_Base::TXiRelationRessourcePeriodeNotation_Base;
  void InitialiserArticle(TypeRelationRessourcePeriodeNotation& article) override;
  uint32_t TrouverRelation(uint32_t ARessource, uint32_t APeriode);
  // By resource.
  std::vector<uint32_t> ChercherParNumeroPeriodeNotation(uint32_t APeriode);
  std::vector<uint32_t> ListePeriodesDeRessource(uint32_t ARessource);
  std::vector<uint32_t> ListeRessourcesDePeriode(uint32_t APeriode);
  // The relation's date, else the period's; 0 when they are not linked.
  TDateTime GetDateDebut(uint32_t ARessource, uint32_t APeriode);
  TDateTime GetDateFin(uint32_t ARessource, uint32_t APeriode);
  // The period first; false when they are not linked.
  bool EstCloture(uint32_t APeriode, uint32_t ARessource);
  // True when one of the resource's relations is not closed.
  bool AuMoinsUnePeriodeNonCloturee(uint32_t ARessource);
};

}  // namespace korvo
