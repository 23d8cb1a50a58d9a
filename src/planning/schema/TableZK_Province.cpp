#include "planning/schema/TableZK_Province.h"

namespace korvo {

TXiProvince::TXiProvince() = default;

TXiProvince::~TXiProvince() = default;

std::string TXiProvince::GetNom(uint32_t ANumero) const {
  const TypeProvince* p = Contenu(ANumero);
  return p ? p->Nom : std::string();
}

}  // namespace korvo
