#include "planning/schema/TableCP_MailType.h"

namespace korvo {

TXiMailTypeCP_Base::TXiMailTypeCP_Base() = default;

void TXiMailTypeCP_Base::ApresConstruction() {
  TXiClientServeur<TypeMailTypeCP>::ApresConstruction();
  IndexCategorieLibelle = CreerIndex({"_Categorie", "Libelle"}, true);
}

}  // namespace korvo
