#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiCopieUtilisateur::TXiCopieUtilisateur(TRef<IGestionUtilisateurConnecte> AGestion) {
  GestionUtilisateurConnecte = std::move(AGestion);
}

TXiCopieUtilisateur::~TXiCopieUtilisateur() = default;

void TXiCopieUtilisateur_Base::ApresConstruction() {
  TXiClientServeur<TypeCopieUtilisateur>::ApresConstruction();
  IndexNoOriginal = CreerIndex({"NoOriginal"}, false);
  IndexNomPrenom = CreerIndex({"Nom", "Prenom"}, false);
  IndexNoCopieGroupe = CreerIndex({"NoCopieGroupe"}, false);
}

uint32_t TXiCopieUtilisateur::TrouverParNoOriginal(uint32_t ANoOriginal) {
  if (ANoOriginal == 0) return 0;
  TypeCopieUtilisateur cle;
  cle.NoOriginal = ANoOriginal;
  return IndexNoOriginal->ChercherPremier(cle);
}

uint32_t TXiCopieUtilisateur::NumeroCopieUtilisateurConnecte() {
  return GestionUtilisateurConnecte ? TrouverParNoOriginal(GestionUtilisateurConnecte->GetNumeroUtilisateur()) : 0;
}

uint32_t TXiCopieUtilisateur::ChercherParNomEtPrenom(const std::string& ANom, const std::string& APrenom) {
  if (ANom.empty()) return 0;
  TypeCopieUtilisateur cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  return IndexNomPrenom->ChercherPremier(cle);
}

std::vector<uint32_t> TXiCopieUtilisateur::ChercherParNoCopieGroupe(uint32_t ANoCopieGroupe) {
  TypeCopieUtilisateur cle;
  cle.NoCopieGroupe = ANoCopieGroupe;
  return IndexNoCopieGroupe->ChercherNumeros(cle).Items();
}

uint32_t NumeroCopieUtilisateurConnecte(TXiCopieUtilisateur* AXi) {
  return AXi ? AXi->NumeroCopieUtilisateurConnecte() : 0;
}

}  // namespace korvo
