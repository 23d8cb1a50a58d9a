#include "planning/schema/TableZK_RegroupementCours.h"

namespace korvo {

TXiRegroupementCours::TXiRegroupementCours() = default;

TXiRegroupementCours::~TXiRegroupementCours() = default;

void TXiRegroupementCours_Base::ApresConstruction() {
  TXiClientServeur<TypeRegroupementCours>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
}

}  // namespace korvo
