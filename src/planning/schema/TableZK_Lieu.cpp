#include "planning/schema/TableZK_Lieu.h"

namespace korvo {

TXiLieu::~TXiLieu() = default;

std::string TXiLieu::GetLibelle(uint32_t ANumero) const {
  const TypeLieu* l = Contenu(ANumero);
  return l ? l->Libelle : std::string();
}

}  // namespace korvo
