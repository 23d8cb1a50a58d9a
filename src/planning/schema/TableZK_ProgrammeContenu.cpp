#include "planning/schema/TableZK_ProgrammeContenu.h"

#include "planning/schema/TableZK_Programme.h"

namespace korvo {

TXiProgrammeContenu::~TXiProgrammeContenu() = default;

std::vector<uint32_t> TXiProgrammeContenu::ChercherParNoProgramme(uint32_t AProgramme) {
  TypeProgrammeContenu cle;
  cle.NoProgramme = AProgramme;
  return IndexProgrammeOrdre->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
