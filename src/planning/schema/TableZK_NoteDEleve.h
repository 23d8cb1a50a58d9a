// TXiNoteDEleve: the grade of a student for a homework (one per student and homework).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_NoteDEleve_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiNoteDEleve : public TXiNoteDEleve_Base {
  KORVO_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base)
 public:
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;
  ~TXiNoteDEleve() override;
  uint32_t TrouverNote(uint32_t ADevoir, uint32_t AEleve);
  std::vector<uint32_t> ChercherParNumeroDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ChercherParNumeroEleve(uint32_t AEleve);
};

}  // namespace korvo
