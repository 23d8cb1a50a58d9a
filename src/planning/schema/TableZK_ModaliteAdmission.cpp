#include "planning/schema/TableZK_ModaliteAdmission.h"

namespace korvo {

TXiModaliteAdmission::TXiModaliteAdmission() = default;

TXiModaliteAdmission::~TXiModaliteAdmission() = default;

void TXiModaliteAdmission_Base::ApresConstruction() {
  TXiClientServeur<TypeModaliteAdmission>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

}  // namespace korvo
