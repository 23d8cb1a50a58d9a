#include "planning/schema/TableZK_CoutHoraire.h"

namespace korvo {

TXiCoutHoraire::TXiCoutHoraire() = default;

TXiCoutHoraire::~TXiCoutHoraire() = default;

void TXiCoutHoraire_Base::ApresConstruction() {
  TXiClientServeur<TypeCoutHoraire>::ApresConstruction();
  IndexValeur = CreerIndex({"Valeur"}, true);
}

uint32_t TXiCoutHoraire::TrouverParValeur(double AValeur) {
  TypeCoutHoraire cle;
  cle.Valeur = AValeur;
  return IndexValeur->ChercherPremier(cle);
}

}  // namespace korvo
