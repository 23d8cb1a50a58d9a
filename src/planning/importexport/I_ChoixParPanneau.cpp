#include "planning/importexport/I_ChoixParPanneau.h"

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

int32_t DemanderChoixParPanneau(const std::string& AMessage, const std::string& ATexte1, const std::string& ATexte2,
                                bool AStyleInformation, const std::string& ATitre, bool& AReponse2, bool& AReponse1,
                                bool ABoutonsRadio, bool AAvecReponses, bool AAvecPanneau) {
  if (TRef<IChoixParPanneau> panneau = GetChoixParPanneau())
    return panneau->DemanderChoixParPanneau(AMessage, ATexte1, ATexte2, AStyleInformation, ATitre, AReponse2, AReponse1,
                                            ABoutonsRadio, AAvecReponses, AAvecPanneau);
  if (AStyleInformation) return AfficherMessageSimple(true, AMessage, ATitre, GenreMessageInformation, 0);
  return AfficherMessageSimple(true, AMessage, ATitre, GenreMessageConfirmation, BoutonOui | BoutonNon);
}

}  // namespace korvo
