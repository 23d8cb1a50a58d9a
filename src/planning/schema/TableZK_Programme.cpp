#include "planning/schema/TableZK_Programme.h"

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiProgramme_Base::TXiProgramme_Base(TXiRessource* AXiRessource) : XiRessource(AXiRessource) {}

TXiProgramme::~TXiProgramme() = default;

void TXiProgramme_Base::ApresConstruction() {
  TXiClientServeur<TypeProgramme>::ApresConstruction();
  IndexRessourceNom = CreerIndex({"NoRessource", "Nom"}, true);
}

void TXiProgramme_Base::DeclarerReferencements() {
  TXiClientServeur<TypeProgramme>::DeclarerReferencements();
  DeclarerReference("NoRessource", XiRessource, false);
}

std::vector<uint32_t> TXiProgramme::ChercherParNoRessource(uint32_t ARessource) {
  TypeProgramme cle;
  cle.NoRessource = ARessource;
  return IndexRessourceNom->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
