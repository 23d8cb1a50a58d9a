#include "planning/verification/VerificationUnitaire.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

TRef<IErreur> CreerErreurVerification(std::string texte) {
  return TRef<IErreur>(CreerRef<TErreur>(std::move(texte)).get());
}

TRef<IErreur> TVerificationUnitaire::GenerationErreurStandard(const std::string& texte, uint32_t /*numero*/) {
  return CreerErreurVerification(texte);
}

void TVerificationUnitaire::Init(TBaseXi* base, std::shared_ptr<TAccesArticles> acces) {
  FBaseXi = base;
  FAcces = std::move(acces);
  FXiObj = FAcces ? FAcces->Table() : nullptr;
}

TRef<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t numero) {
  try {
    FXiObj->Supprimer(numero);
    return CreerErreurVerification(LireChaine(VerificationUnitaire_RS_SuppressionEffectuee));
  } catch (const std::exception& e) {
    return CreerErreurVerification(Format(VerificationUnitaire_RS_SuppressionImpossible, {e.what()}));
  }
}

TRef<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t numero, const void* article) {
  try {
    FAcces->Modifier(numero, article);
    return CreerErreurVerification(LireChaine(VerificationUnitaire_RS_ModificationEffectuee));
  } catch (const std::exception& e) {
    return CreerErreurVerification(Format(VerificationUnitaire_RS_ModificationImpossible, {e.what()}));
  }
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(std::string& texte, TRef<IErreur>& erreur) {
  if (!erreur) return;
  if (!texte.empty()) texte += "\r\n";
  texte += erreur->GetTexte();
  for (const auto& fille : erreur->GetResultats()) texte += "\r\n" + fille->GetTexte();
  erreur = nullptr;
}

TRef<IErreur> TVerificationArticle::GenerationErreurStandard(const std::string& texte, uint32_t numero) {
  if (numero == 0) return nullptr;
  return TVerificationUnitaire::GenerationErreurStandard(texte, numero);
}

TRef<IErreur> TVerificationArticle::Tester(uint32_t, TOptionsVerificationArticle*) { return nullptr; }

TRef<IErreur> TVerificationArticle::Corriger(uint32_t, TOptionsVerificationArticle* options) {
  if (options) options->FContinuer = false;
  return nullptr;
}

TRef<IErreur> TVerificationTable::Tester(TOptionsVerificationArticle*) { return nullptr; }

TRef<IErreur> TVerificationTable::Corriger(TOptionsVerificationArticle* options) {
  if (options) options->FContinuer = false;
  return nullptr;
}

}  // namespace korvo
