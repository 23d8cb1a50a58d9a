#include "planning/schema/TableZK_Module.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiModule_Base::TXiModule_Base(TXiCopieUtilisateur* AXiCopieUtilisateur) : XiCopieUtilisateur(AXiCopieUtilisateur) {}

void TXiModule_Base::ApresConstruction() {
  TXiClientServeur<TypeModule>::ApresConstruction();
  IndexLibelleCode = CreerIndex({"Libelle", "Code"}, true);
  IndexCodeLibelle = CreerIndex({"Code", "Libelle"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiModule_Base::DeclarerReferencements() {
  TXiClientServeur<TypeModule>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiModule::InitialiserArticle(TypeModule& article) {
  TXiModule_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

std::vector<uint32_t> TXiModule::ChercherParProprietaire(uint32_t AProprietaire) {
  TypeModule cle;
  cle.Proprietaire = AProprietaire;
  return IndexProprietaire->ChercherNumeros(cle).Items();
}

}  // namespace korvo
