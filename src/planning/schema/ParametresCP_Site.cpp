#include "planning/schema/ParametresCP_Site.h"

namespace korvo {

bool TParametresCPSite::GetActivationPause(TypeGenrePauseSite AGenre) const {
  return AGenre < FValeurs.ActivationPause.size() && FValeurs.ActivationPause[AGenre];
}

int32_t TParametresCPSite::GetPositionPause(TypeGenrePauseSite AGenre) const {
  return AGenre < FValeurs.PositionPause.size() ? FValeurs.PositionPause[AGenre] : 0;
}

int32_t TParametresCPSite::GetMaxChangements(TypeGenreRessourceSite AGenre) const {
  return AGenre < FValeurs.MaxChangements.size() ? FValeurs.MaxChangements[AGenre] : 0;
}

void TParametresCPSite::SetActivationPause(TypeGenrePauseSite AGenre, bool AActivation) {
  if (AGenre < FValeurs.ActivationPause.size())
    ChangerIndexe("AGenre", AGenre, FValeurs.ActivationPause[AGenre], AActivation, "AActivation");
}

void TParametresCPSite::SetPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) {
  if (AGenre < FValeurs.PositionPause.size())
    ChangerIndexe("AGenre", AGenre, FValeurs.PositionPause[AGenre], APosition, "APosition");
}

void TParametresCPSite::SetMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) {
  if (AGenre < FValeurs.MaxChangements.size())
    ChangerIndexe("AGenre", AGenre, FValeurs.MaxChangements[AGenre], AMaxChangement, "AMaxChangement");
}

void TParametresCPSite::AppliquerIndexes(const TDictionnaireParametres& parametres) {
  uint8_t genre;
  if (!LireParametreValeur(parametres, "AGenre", genre)) return;
  bool activation;
  int32_t entier;
  if (genre < FValeurs.ActivationPause.size() && LireParametreValeur(parametres, "AActivation", activation))
    AppliquerValeur(FValeurs.ActivationPause[genre], activation, "AActivation");
  if (genre < FValeurs.PositionPause.size() && LireParametreValeur(parametres, "APosition", entier))
    AppliquerValeur(FValeurs.PositionPause[genre], entier, "APosition");
  if (genre < FValeurs.MaxChangements.size() && LireParametreValeur(parametres, "AMaxChangement", entier))
    AppliquerValeur(FValeurs.MaxChangements[genre], entier, "AMaxChangement");
}

}  // namespace korvo
