#include "planning/schema/TableZK_Site.h"

namespace korvo {

TXiSite::TXiSite() = default;

TXiSite::~TXiSite() = default;

void TXiSite_Base::ApresConstruction() {
  TXiClientServeur<TypeSite>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
  IndexEstParDefaut = CreerIndex({"EstParDefaut"}, false);
}

void TXiSite::InitialiserArticle(TypeSite& article) {
  TXiSite_Base::InitialiserArticle(article);
  article.Couleur = CouleurSiteParDefaut;
}

std::string TXiSite::GetNom(uint32_t ANumero) const {
  const TypeSite* s = Contenu(ANumero);
  return s ? s->Nom : std::string();
}

TColor TXiSite::GetCouleur(uint32_t ANumero) const {
  const TypeSite* s = Contenu(ANumero);
  return s ? s->Couleur : CouleurSiteParDefaut;
}

uint32_t TXiSite::NumeroParDefaut(bool AAucun) {
  if (AAucun) return 0;
  TypeSite cle;
  cle.EstParDefaut = true;
  return IndexEstParDefaut->ChercherPremier(cle);
}

bool TXiSite::EstSupprimable(uint32_t ANumero) {
  const TypeSite* s = Contenu(ANumero);
  return !(s && s->EstParDefaut);
}

}  // namespace korvo
