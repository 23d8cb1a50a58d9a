// The article checks of a planning base: TVerificationArticleZK (reaches the planning base) and its three
// correction classes, which fix how a repair retries: delete the article, or modify it once and delete it when the
// modification did not cure it. Main thread only.
#pragma once

#include <cstdint>

#include "planning/verification/VerificationUnitaire.h"

namespace korvo {

class TBaseXiZK;

class TVerificationArticleZK : public TVerificationArticle {
  KORVO_CLASSE(TVerificationArticleZK, TVerificationArticle)
 public:
  // The verifier's base as the planning base (nil when it is not one).
  TBaseXiZK* GetBaseXiZK() const;
};

// A repair deletes the article, then interrupts the article's other checks.
class TVerificationArticleZKCorrectionSuppression : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificationArticleZKCorrectionSuppression, TVerificationArticleZK)
 public:
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override;
};

// The first repair asks CorrigerArticleNumero to fix a copy of the record and writes it back (the check is then
// tested again); a second repair, or a record the check cannot fix, deletes the article.
class TVerificationArticleZKCorrectionModificationAvecNumero : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificationArticleZKCorrectionModificationAvecNumero, TVerificationArticleZK)
 public:
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override;
  // `article`: a copy of the record, of the table's type. True when it was fixed.
  virtual bool CorrigerArticleNumero(void* article, uint32_t numero) = 0;
};

class TVerificationArticleZKCorrectionModification : public TVerificationArticleZKCorrectionModificationAvecNumero {
  KORVO_CLASSE(TVerificationArticleZKCorrectionModification, TVerificationArticleZKCorrectionModificationAvecNumero)
 public:
  // CorrigerArticle, then True.
  bool CorrigerArticleNumero(void* article, uint32_t numero) override;
  virtual void CorrigerArticle(void* article) = 0;
};

}  // namespace korvo
