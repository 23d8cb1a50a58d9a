// TXiProgrammeContenu: the ordered items of each programme (a name once per programme; positions may repeat).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableZK_ProgrammeContenu_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiProgrammeContenu : public TXiProgrammeContenu_Base {
  KORVO_CLASSE(TXiProgrammeContenu, TXiProgrammeContenu_Base)
 public:
  using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;
  ~TXiProgrammeContenu() override;
  // The items of a programme by NoOrdre, then number.
  std::vector<uint32_t> ChercherParNoProgramme(uint32_t AProgramme);
};

}  // namespace korvo
