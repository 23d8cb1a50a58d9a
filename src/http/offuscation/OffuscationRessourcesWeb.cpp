#include "http/offuscation/OffuscationRessourcesWeb.h"

#include "http/offuscation/OffuscateurJavascript.h"

namespace korvo {

std::string OffusquerRessourceWeb(const std::string& ATexte, const std::string& ANomFichier, bool ACss) {
  // A style sheet keeps only the passes that apply to it (comments, debug zones).
  TOffuscateurJavascript offuscateur(ACss ? TypeLangageOffuscation::TLO_Css : TypeLangageOffuscation::TLO_Javascript);
  return offuscateur.OffuscerChaine(ATexte, ANomFichier, TouteOptionOffuscation, 0);
}

}  // namespace korvo
