// The print engine's exceptions and TExceptionImpression, the rule that turns them into what the user sees;
// AfficherMessageImpression, the information message of the engine. Main thread only (messages).
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(ImpressionUtil, InterruptionImpression, "Interruption impression utilisateur");
KORVO_RS(ImpressionUtil, AucuneDonnee, "Aucune donnée à imprimer !");

// A silent abort of a print.
KORVO_EXCEPTION(EAbortImpression, EAbort);
// A print error; raised as such for an internal misuse.
KORVO_EXCEPTION(EExceptionImpression, Exception);
// The user stopped the print.
class EExceptionImpressionInterruption : public EExceptionImpression {
  KORVO_CLASSE(EExceptionImpressionInterruption, EExceptionImpression)
 public:
  using EExceptionImpression::EExceptionImpression;
  EExceptionImpressionInterruption() : EExceptionImpression(ImpressionUtil_RS_InterruptionImpression) {}
};
// An error whose message is shown to the user.
KORVO_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression);
// Nothing to print.
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
  KORVO_CLASSE(EExceptionImpressionAucuneDonnee, EExceptionImpressionAnnoncee)
 public:
  EExceptionImpressionAucuneDonnee() : EExceptionImpressionAnnoncee(ImpressionUtil_RS_AucuneDonnee) {}
};
// An error already reported.
KORVO_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee);

class TExceptionImpression {
 public:
  TExceptionImpression() = delete;
  // True when the exception is the engine's to handle (an interruption or an error already reported: nothing shown;
  // nothing to print or another announced error: its message shown); false for anything else, a plain
  // EExceptionImpression included, which the caller handles as unexpected. Never raises.
  static bool Traiter(const std::exception& E);
};

// ATexte under the caption ATitre through AfficherMessageSimple (the engine's plain information message); true.
bool AfficherMessageImpression(const std::string& ATitre, const std::string& ATexte);

}  // namespace korvo
