#include "planning/schema/TableZK_LibelleMatiereCursus.h"

namespace korvo {

TXiLibelleMatiereCursus::TXiLibelleMatiereCursus() = default;
TXiLibelleMatiereCursus::~TXiLibelleMatiereCursus() = default;

void TXiLibelleMatiereCursus::ApresConstruction() {
  TXiClientServeur<TypeLibelleMatiereCursus>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, false);
}

std::vector<uint32_t> TXiLibelleMatiereCursus::ChercherParLibelle(const std::string& ALibelle) {
  TypeLibelleMatiereCursus cle;
  cle.Libelle = ALibelle;
  return IndexLibelle->ChercherNumeros(cle).Items();
}

}  // namespace korvo
