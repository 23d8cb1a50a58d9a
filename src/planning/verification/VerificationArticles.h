// TVerificationArticles: runs one article check on one article (test, optional corrections with their bound) and
// appends its report entry to the table's text. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/verification/VerificationUnitaire.h"

namespace korvo {

KORVO_RS(VerificationArticles, ExceptionTest, "EXCEPTION SUR TEST VÉRIFICATEUR : ");
KORVO_RS(VerificationArticles, ExceptionCorrection, "EXCEPTION SUR CORRECTION VÉRIFICATEUR : ");
KORVO_RS(VerificationArticles, Ligne, "%s>%s>%d> %s\u00A4");
KORVO_RS(VerificationArticles, CorrectionSansEffet, "Correction sans effet après %d essais");

// Corrections of one check on one article (or one table check) after which the loops give up: a correction that
// cures nothing would otherwise be retried for ever.
inline constexpr int32_t kMaxCorrectionsVerification = 3;

class TVerificationArticles {
 public:
  // Nothing without options. Exceptions of the Exception family in Tester and Corriger become report lines.
  static void VerifierLArticleNumero(TVerificationArticle* verification, uint32_t numero, std::string& texteTable,
                                     TOptionsVerificationArticle* options);
};

}  // namespace korvo
