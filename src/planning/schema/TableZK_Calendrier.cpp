#include "planning/schema/TableZK_Calendrier.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiCalendrier_Base::TXiCalendrier_Base(TXiCopieUtilisateur* AXiCopieUtilisateur)
    : XiCopieUtilisateur(AXiCopieUtilisateur) {}

TXiCalendrier::~TXiCalendrier() = default;

void TXiCalendrier_Base::ApresConstruction() {
  TXiClientServeur<TypeCalendrier>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, false);
  IndexEstParDefaut = CreerIndex({"EstParDefaut"}, false);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiCalendrier_Base::DeclarerReferencements() {
  TXiClientServeur<TypeCalendrier>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiCalendrier::InitialiserArticle(TypeCalendrier& article) {
  TXiCalendrier_Base::InitialiserArticle(article);
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

uint32_t TXiCalendrier::NumeroParDefaut() {
  TypeCalendrier cle;
  cle.EstParDefaut = true;
  return IndexEstParDefaut->ChercherPremier(cle);
}

}  // namespace korvo
