#include "planning/schema/TableZK_Matiere.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiMatiere_Base::TXiMatiere_Base(TXiCopieUtilisateur* AXiCopieUtilisateur) : XiCopieUtilisateur(AXiCopieUtilisateur) {}

TXiMatiere::~TXiMatiere() = default;

void TXiMatiere_Base::ApresConstruction() {
  TXiClientServeur<TypeMatiere>::ApresConstruction();
  IndexLibelleCode = CreerIndex({"Libelle", "CodeMatiere"}, true);
  IndexIdentifiant = CreerIndex({"Identifiant"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiMatiere_Base::DeclarerReferencements() {
  TXiClientServeur<TypeMatiere>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiMatiere::InitialiserArticle(TypeMatiere& article) {
  TXiMatiere_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

std::string TXiMatiere::GetLibelle(uint32_t ANumero) const {
  const TypeMatiere* m = Contenu(ANumero);
  return m ? m->Libelle : std::string();
}

bool TXiMatiere::EstPublie(uint32_t ANumero) const {
  const TypeMatiere* m = Contenu(ANumero);
  return m && m->EstPublie;
}

uint32_t TXiMatiere::ChercherParIdentifiant(const std::string& AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  TypeMatiere cle;
  cle.Identifiant = AIdentifiant;
  return IndexIdentifiant->ChercherPremier(cle);
}

}  // namespace korvo
