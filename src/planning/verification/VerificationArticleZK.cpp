#include "planning/verification/VerificationArticleZK.h"

#include "planning/schema/BaseXiZK.h"

namespace korvo {

TBaseXiZK* TVerificationArticleZK::GetBaseXiZK() const { return dynamic_cast<TBaseXiZK*>(FBaseXi); }

TRef<IErreur> TVerificationArticleZKCorrectionSuppression::Corriger(uint32_t numero,
                                                                    TOptionsVerificationArticle* options) {
  TRef<IErreur> resultat = SuppressionArticle(numero);
  if (options) options->SetInterrompu(true);
  return resultat;
}

TRef<IErreur> TVerificationArticleZKCorrectionModificationAvecNumero::Corriger(uint32_t numero,
                                                                               TOptionsVerificationArticle* options) {
  std::shared_ptr<void> copie = FAcces->Copie(numero);
  if (options && options->FNombreCorrections == 1 && CorrigerArticleNumero(copie.get(), numero)) {
    TRef<IErreur> resultat = ModificationArticle(numero, copie.get());
    options->FContinuer = true;
    return resultat;
  }
  TRef<IErreur> resultat = SuppressionArticle(numero);
  if (options) options->SetInterrompu(true);
  return resultat;
}

bool TVerificationArticleZKCorrectionModification::CorrigerArticleNumero(void* article, uint32_t /*numero*/) {
  CorrigerArticle(article);
  return true;
}

}  // namespace korvo
