#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"

namespace korvo {

TXiCopieGroupeUtilisateur::TXiCopieGroupeUtilisateur() = default;

TXiCopieGroupeUtilisateur::~TXiCopieGroupeUtilisateur() = default;

void TXiCopieGroupeUtilisateur_Base::ApresConstruction() {
  TXiClientServeur<TypeCopieGroupeUtilisateur>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, false);
  IndexNoOriginal = CreerIndex({"NoOriginal"}, false);
}

uint32_t TXiCopieGroupeUtilisateur::TrouverParNoOriginal(uint32_t ANoOriginal) {
  TypeCopieGroupeUtilisateur cle;
  cle.NoOriginal = ANoOriginal;
  return IndexNoOriginal->ChercherPremier(cle);
}

uint32_t TXiCopieGroupeUtilisateur::TrouverParNom(const std::string& ANom) {
  if (ANom.empty()) return 0;
  TypeCopieGroupeUtilisateur cle;
  cle.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

}  // namespace korvo
