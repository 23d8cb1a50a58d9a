#include "planning/schema/TableCP_Signature.h"

namespace korvo {

void TXiSignatureCP_Base::ApresConstruction() {
  TXiClientServeur<TypeSignatureCP>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

}  // namespace korvo
