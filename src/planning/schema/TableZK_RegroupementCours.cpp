#include "planning/schema/TableZK_RegroupementCours.h"

namespace korvo {

void TXiRegroupementCours_Base::ApresConstruction() {
  TXiClientServeur<TypeRegroupementCours>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
}

}  // namespace korvo
