// TXiRelationMatieres: the incompatibilities between subjects (each ordered pair once; a subject may be
// incompatible with itself).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationMatieres_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationMatieres : public TXiRelationMatieres_Base {
  KORVO_CLASSE(TXiRelationMatieres, TXiRelationMatieres_Base)
 public:
  using TXiRelationMatieres_Base::TXiRelationMatieres_Base;
  ~TXiRelationMatieres() override;
  uint32_t TrouverRelation(uint32_t AMatiere1, uint32_t AMatiere2);
  std::vector<uint32_t> ChercherParNumeroMatiere1(uint32_t AMatiere);
  // The subjects incompatible with a subject (its relations in that direction, ascending); its relation with
  // itself only when its MaxHeuresJour is 0; empty for a missing subject.
  std::vector<uint32_t> ListeMatieresIncompatibles(uint32_t AMatiere);
};

}  // namespace korvo
