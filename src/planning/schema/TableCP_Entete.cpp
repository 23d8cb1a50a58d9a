#include "planning/schema/TableCP_Entete.h"

namespace korvo {

void TXiEnteteCP_Base::ApresConstruction() {
  TXiClientServeur<TypeEnteteCP>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
  IndexOrigineCreation = CreerIndex({"OrigineCreation"}, false);
}

void TXiEnteteCP::InitialiserArticle(TypeEnteteCP& article) {
  TXiEnteteCP_Base::InitialiserArticle(article);
  article.OrigineCreation = OCE_Utilisateur;
  article.AfficherLeLogo = true;
  article.TailleR = 84;
  article.TailleB = 84;
  article.AfficherLeTexte = true;
  article.Proportions = true;
  article.AffichageADroite = true;
  article.AffichageCadre = true;
  article.AutorisationTexte.fill(true);
  article.Height = {9, 9, 8, 8, 8};
  article.Style = {2, 2, 0, 1, 0};
  article.Couleur.fill(0);
  article.AlignementTexte = at_Gauche;
}

uint32_t TXiEnteteCP::ChercherEntetePrincipal() {
  TypeEnteteCP cle;
  cle.OrigineCreation = OCE_Pre_Principal;
  return IndexOrigineCreation->ChercherPremier(cle);
}

}  // namespace korvo
