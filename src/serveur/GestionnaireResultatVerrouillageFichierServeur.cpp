#include "serveur/GestionnaireResultatVerrouillageFichierServeur.h"

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "bases/NetBase.h"

namespace korvo {

TRef<IResultat> TGestionnaireResultatVerrouillageFichierServeur::Verifier(const std::string& chemin,
                                                                          TypeModeOuvertureFichier mode) {
  return Verifier(chemin, mode, false);
}

TRef<IResultat> TGestionnaireResultatVerrouillageFichierServeur::Verifier(const std::string& chemin,
                                                                          TypeModeOuvertureFichier mode, bool reessai) {
  const uint32_t etat = FBase ? FBase->GetEtat() : 0;
  if ((etat & (EtatBit(ENB_FichierVerrouille) | EtatBit(ENB_LectureSeuleANotifier))) == 0) {
    if (mode != GOF_LectureEcritureExclusive || reessai) throw EExceptionVerrouillageFichier();
    FAfficher = false;
  } else {
    FAfficher = (etat & EtatBit(ENB_LectureSeuleANotifier)) != 0;
  }
  return Traiter(Examiner(chemin, mode), chemin);
}

void TGestionnaireResultatVerrouillageFichierServeur::Signaler(const std::string& message) {
  if (FAfficher) AfficherMessageSimple(true, message, "", GenreMessageInformation, BoutonFermer);
}

}  // namespace korvo
