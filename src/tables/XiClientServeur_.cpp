#include "tables/XiClientServeur_.h"

#include <cstring>

namespace korvo {

TXiClientServeur_::~TXiClientServeur_() = default;

std::string TXiClientServeur_::Description() const {
  return NomTable() + " (" + std::to_string(Xi().Nombre()) + " articles)";
}

uint32_t TXiClientServeur_::NumeroDIdentVerifie(uint32_t ident) {
  if (ident == 0) return 0;
  uint32_t n = NumeroDIdent(ident);
  if (n == 0) throw EExceptionArticleInexistant(&Xi(), ident);
  return n;
}

uint32_t TXiClientServeur_::IdentDeNumeroVerifie(uint32_t numero) {
  if (numero == 0) return 0;
  if (!Xi().ArticleExiste(numero)) throw EExceptionArticleInexistant(&Xi(), numero);
  return IdentDeNumero(numero);
}

void TXiClientServeur_::EcrireIdent(void* article, uint32_t ident) const {
  if (FAvecIndexIdent) std::memcpy(static_cast<char*>(article) + FOffsetIdent, &ident, sizeof ident);
}

uint32_t TXiClientServeur_::IdentSuivant() {
  AvantChangementIdent();
  return ++FDernierIdent;
}

void TXiClientServeur_::SetDernierIdent(uint32_t valeur) {
  if (valeur == FDernierIdent) return;
  AvantChangementIdent();
  FDernierIdent = valeur;
}

void TXiClientServeur_::AjouterReferencement(std::unique_ptr<TReferencement> regle) {
  TReferencement* r = regle.get();
  FReferencements.push_back(std::move(regle));
  r->Enregistrer();
}

TListeReferencements TXiClientServeur_::Referencements() const {
  TListeReferencements r;
  for (const auto& regle : FReferencements) r.push_back(regle.get());
  return r;
}

TListeReferencements TXiClientServeur_::ReferencementsInvalides(const void* article) const {
  TListeReferencements r;
  for (const auto& regle : FReferencements)
    if (!regle->EstValide(article)) r.push_back(regle.get());
  return r;
}

void TXiClientServeur_::VerifierCreation(const void* article) const {
  TListeReferencements invalides = ReferencementsInvalides(article);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
}

void TXiClientServeur_::VerifierSuppression(uint32_t numero) {
  if (numero != 0 && EstReference(numero))
    throw EExceptionReferencementArticleSurSuppression(this, FReferencants, numero);
}

bool TXiClientServeur_::EstReference(uint32_t numero) {
  TypeListeCardinal liste;
  for (TReferencement* r : FReferencants) {
    r->ListeNumerosReferencant(this, numero, liste, true);
    if (liste.Count() != 0) return true;
  }
  return false;
}

bool TXiClientServeur_::EstReferencePar(TXiClientServeur_* table, uint32_t numero) {
  TypeListeCardinal liste;
  for (TReferencement* r : FReferencants) {
    if (r->Proprietaire() != table) continue;
    r->ListeNumerosReferencant(this, numero, liste, true);
    if (liste.Count() != 0) return true;
  }
  return false;
}

int32_t TXiClientServeur_::NombreReferences(uint32_t numero) {
  int32_t n = 0;
  TypeListeCardinal liste;
  for (TReferencement* r : FReferencants) {
    r->ListeNumerosReferencant(this, numero, liste, true);
    n += liste.Count();
  }
  return n;
}

void TXiClientServeur_::TrouverChampIdent(const TInfosChamps& infos) {
  FChampIdent = nullptr;
  FOffsetIdent = -1;
  const TInfoChamp* c = infos.GetInfoChamp("ident");
  if (!c || c->FParent || !c->FTypeInfo) return;
  const TInfoType& t = *c->FTypeInfo;
  if (t.Genre != TTypeKind::tkInteger || t.Taille != 4 || t.Signe) return;
  FChampIdent = c;
  FOffsetIdent = c->FOffset;
}

}  // namespace korvo
