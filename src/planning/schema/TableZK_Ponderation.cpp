#include "planning/schema/TableZK_Ponderation.h"

namespace korvo {

TXiPonderation::TXiPonderation() = default;

TXiPonderation::~TXiPonderation() = default;

void TXiPonderation_Base::ApresConstruction() {
  TXiClientServeur<TypePonderation>::ApresConstruction();
  IndexFraction = CreerIndex({"Numerateur", "Denominateur"}, true);
}

uint32_t TXiPonderation::ChercherParFraction(int32_t ANumerateur, int32_t ADenominateur) {
  TypePonderation cle;
  cle.Numerateur = ANumerateur;
  cle.Denominateur = ADenominateur;
  return IndexFraction->ChercherPremier(cle);
}

}  // namespace korvo
