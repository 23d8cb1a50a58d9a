#include "planning/schema/TableZK_CalendrierNotation.h"

namespace korvo {

TXiCalendrierNotation::TXiCalendrierNotation() = default;
TXiCalendrierNotation::~TXiCalendrierNotation() = default;

void TXiCalendrierNotation::ApresConstruction() {
  TXiClientServeur<TypeCalendrierNotation>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

}  // namespace korvo
