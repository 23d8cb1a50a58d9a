#include "planning/schema/TableZK_Pays.h"

namespace korvo {

TXiPays::TXiPays() = default;

TXiPays::~TXiPays() = default;

std::string TXiPays::GetNom(uint32_t ANumero) const {
  const TypePays* p = Contenu(ANumero);
  return p ? p->Nom : std::string();
}

}  // namespace korvo
