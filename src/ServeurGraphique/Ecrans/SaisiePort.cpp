#include "ServeurGraphique/Ecrans/SaisiePort.h"

#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Ecrans/ReglesPublication.h"

namespace korvo {

bool SaisirPortDansRectangle(QString& ATexte, TypeDefinitionProtocole AProtocole, QWidget* AControle,
                             const QRect& ARect, bool ASansAvertissementReserve,
                             TypeToucheDeValidation* AToucheValidation) {
  if (TerminerSaisieEnCours(false)) return false;
  QString texte = ATexte;
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  const bool valide = SaisirTexteDansRectangle(AControle, ARect, 30, nullptr, texte, touche, false,
                                               ToucheValidationRetourTabulation, false, true);
  if (AToucheValidation) *AToucheValidation = touche;
  if (!valide) return false;
  const std::string port = SansBlancs(texte.toStdString());
  const TVerdictSaisiePort verdict = JugerSaisiePort(port, AProtocole, !ASansAvertissementReserve);
  if (!verdict.Message.empty()) AfficherMessageSimple(true, verdict.Message, {}, GenreMessageInformation, BoutonFermer);
  if (!verdict.Accepte) return false;
  ATexte = QString::fromStdString(port);
  return true;
}

bool ToucheContinuer(TypeToucheDeValidation ATouche) {
  return ATouche == TypeToucheDeValidation::tvRetour || ATouche == TypeToucheDeValidation::tvTabulationAvant;
}

}  // namespace korvo
