#include "planning/schema/TableZK_Civilite.h"

namespace korvo {

TXiCivilite::TXiCivilite() = default;

TXiCivilite::~TXiCivilite() = default;

uint32_t TXiCivilite::ChercherParNom(const std::string& ANom) {
  TypeCivilite cle;
  cle.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

std::string TXiCivilite::GetNom(uint32_t ANumero) const {
  const TypeCivilite* c = Contenu(ANumero);
  return c ? c->Nom : std::string();
}

}  // namespace korvo
