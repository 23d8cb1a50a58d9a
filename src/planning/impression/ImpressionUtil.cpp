#include "planning/impression/ImpressionUtil.h"

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

bool TExceptionImpression::Traiter(const std::exception& E) {
  if (dynamic_cast<const EExceptionImpressionInterruption*>(&E) != nullptr) return true;
  if (const auto* e = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
    AfficherMessageImpression("", e->Message());
    return true;
  }
  if (dynamic_cast<const EExceptionImpressionErreur*>(&E) != nullptr) return true;
  if (const auto* e = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
    AfficherMessageImpression("", e->Message());
    return true;
  }
  return false;
}

bool AfficherMessageImpression(const std::string& ATitre, const std::string& ATexte) {
  // The plain information message, as the other information messages of the program.
  AfficherMessageSimple(true, ATexte, ATitre, GenreMessageInformation, BoutonFermer);
  return true;
}

}  // namespace korvo
