#include "planning/schema/TableZK_Cursus.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiCursus_Base::TXiCursus_Base(TXiCopieUtilisateur* AXiCopieUtilisateur) : XiCopieUtilisateur(AXiCopieUtilisateur) {}

void TXiCursus_Base::ApresConstruction() {
  TXiClientServeur<TypeCursus>::ApresConstruction();
  IndexLibelleCode = CreerIndex({"Libelle", "Code"}, true);
  IndexCodeLibelle = CreerIndex({"Code", "Libelle"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiCursus_Base::DeclarerReferencements() {
  TXiClientServeur<TypeCursus>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiCursus::InitialiserArticle(TypeCursus& article) {
  TXiCursus_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

std::vector<uint32_t> TXiCursus::ChercherParProprietaire(uint32_t AProprietaire) {
  TypeCursus cle;
  cle.Proprietaire = AProprietaire;
  return IndexProprietaire->ChercherNumeros(cle).Items();
}

}  // namespace korvo
