#include "planning/schema/TableZK_ProgrammeContenu.h"

#include "planning/schema/TableZK_Programme.h"

namespace korvo {

TXiProgrammeContenu_Base::TXiProgrammeContenu_Base(TXiProgramme* AXiProgramme) : XiProgramme(AXiProgramme) {}

TXiProgrammeContenu::~TXiProgrammeContenu() = default;

void TXiProgrammeContenu_Base::ApresConstruction() {
  TXiClientServeur<TypeProgrammeContenu>::ApresConstruction();
  IndexProgrammeNom = CreerIndex({"NoProgramme", "Nom"}, true);
  IndexProgrammeOrdre = CreerIndex({"NoProgramme", "NoOrdre"}, false);
}

void TXiProgrammeContenu_Base::DeclarerReferencements() {
  TXiClientServeur<TypeProgrammeContenu>::DeclarerReferencements();
  DeclarerReference("NoProgramme", XiProgramme, false);
}

std::vector<uint32_t> TXiProgrammeContenu::ChercherParNoProgramme(uint32_t AProgramme) {
  TypeProgrammeContenu cle;
  cle.NoProgramme = AProgramme;
  return IndexProgrammeOrdre->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
