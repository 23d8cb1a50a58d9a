#include "planning/schema/TableZK_JourFerie.h"

namespace korvo {

TXiJourFerie::TXiJourFerie() = default;

TXiJourFerie::~TXiJourFerie() = default;

void TXiJourFerie_Base::ApresConstruction() {
  TXiClientServeur<TypeJourFerie>::ApresConstruction();
  IndexDateDebut = CreerIndex({"DateDebut"}, true);
  IndexDateFin = CreerIndex({"DateFin"}, false);
}

}  // namespace korvo
