#include "planning/schema/TableZK_ModaliteAdmission.h"

namespace korvo {

void TXiModaliteAdmission_Base::ApresConstruction() {
  TXiClientServeur<TypeModaliteAdmission>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

}  // namespace korvo
