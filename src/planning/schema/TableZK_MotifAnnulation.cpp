#include "planning/schema/TableZK_MotifAnnulation.h"

namespace korvo {

TXiMotifAnnulation::TXiMotifAnnulation() = default;

TXiMotifAnnulation::~TXiMotifAnnulation() = default;

void TXiMotifAnnulation_Base::ApresConstruction() {
  TXiClientServeur<TypeMotifAnnulation>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
  IndexEstDefaut = CreerIndex({"EstDefaut"}, false);
}

uint32_t TXiMotifAnnulation::NumeroParDefaut() {
  TypeMotifAnnulation cle;
  cle.EstDefaut = true;
  return IndexEstDefaut->ChercherPremier(cle);
}

uint32_t TXiMotifAnnulation::ChercherParLibelle(const std::string& ALibelle) {
  TypeMotifAnnulation cle;
  cle.Libelle = ALibelle;
  return IndexLibelle->ChercherPremier(cle);
}

}  // namespace korvo
