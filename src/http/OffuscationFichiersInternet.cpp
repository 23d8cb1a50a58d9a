#include "http/OffuscationFichiersInternet.h"

#include "http/offuscation/OffuscateurJavascript.h"

namespace korvo {

std::string OffusquerFichierInternet(const std::string& ATexte, const std::string& ANomFichier, bool ACss,
                                     const TypeOptionsOffuscateurFichiersInternet& AOptions, TTraceSimple* ATrace) {
  TypeOptionsOffuscation options = 0;
  if (AOptions.SupprimerCommentaires) options |= OptionOffuscation(TOO_SupprimerCommentaires);
  if (AOptions.SupprimerCaracteresInutile) options |= OptionOffuscation(TOO_SupprimerCaracteresInutile);
  if (AOptions.SupprimerAssert) options |= OptionOffuscation(TOO_SupprimerAssert);
  if (AOptions.SupprimerZonesDebug) options |= OptionOffuscation(TOO_SupprimerZoneDEBUG);
  TOffuscateurJavascript offuscateur(ACss ? TypeLangageOffuscation::TLO_Css : TypeLangageOffuscation::TLO_Javascript,
                                     ATrace);
  return offuscateur.OffuscerChaine(ATexte, ANomFichier, options, AOptions.MaxCaracteresLigne);
}

}  // namespace korvo
