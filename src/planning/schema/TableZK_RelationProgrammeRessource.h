// TXiRelationProgrammeRessource: a programme associated, for one subject, with a set of resources; the rows of one
// association share IdentRPR (an association identifier, not a reference).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationProgrammeRessource_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationProgrammeRessource : public TXiRelationProgrammeRessource_Base {
  KORVO_CLASSE(TXiRelationProgrammeRessource, TXiRelationProgrammeRessource_Base)
 public:
  using TXiRelationProgrammeRessource_Base::TXiRelationProgrammeRessource_Base;
  ~TXiRelationProgrammeRessource() override;
  // The rows of a programme, grouped by association.
  std::vector<uint32_t> ChercherParNumeroProgramme(uint32_t AProgramme);
  std::vector<uint32_t> ChercherParNumeroMatiere(uint32_t AMatiere);
};

}  // namespace korvo
