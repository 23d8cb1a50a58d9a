#include "http/clientweb/SupHttpSaisie.h"

#include <string>

#include "http/clientweb/ResultatSaisieHttp.h"

namespace korvo {

KORVO_RS(SupHttpSaisie, ErreurXml, "Erreur xml");

void THttpSaisie::Executer(TParametresHttpSaisie& AParametres) {
  try {
    Traiter(AParametres);
  } catch (const Exception& e) {
    if (!AParametres.TraiterException(e)) throw;
  }
}

void THttpSaisie::Verifier(bool ACondition, std::string_view AMessage) {
  if (ACondition) return;
  EErreurCritiqueSaisieHttp::Declencher(AMessage.empty() ? LireChaine(SupHttpSaisie_RS_ErreurXml)
                                                         : std::string(AMessage));
}

}  // namespace korvo
