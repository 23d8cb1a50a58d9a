#include "planning/schema/TableZK_Lieu.h"

#include "planning/schema/TableZK_Pays.h"

namespace korvo {

TXiLieu_Base::TXiLieu_Base(TXiPays* AXiPays) : XiPays(AXiPays) {}

TXiLieu::~TXiLieu() = default;

void TXiLieu_Base::ApresConstruction() {
  TXiClientServeur<TypeLieu>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

void TXiLieu_Base::DeclarerReferencements() {
  TXiClientServeur<TypeLieu>::DeclarerReferencements();
  DeclarerReference("NumeroPays", XiPays, true);
}

std::string TXiLieu::GetLibelle(uint32_t ANumero) const {
  const TypeLieu* l = Contenu(ANumero);
  return l ? l->Libelle : std::string();
}

}  // namespace korvo
