#include "planning/requetes/RequetesPublicationSurInternet.h"

namespace korvo {

bool TRequetesPublicationSurInternet::OngletsMasques(TypeHttpOngletsInternet& AOnglets) const {
  AOnglets = OngletsInternet(
      {OngletInternetEtudiants, OngletInternetSaisieAbsence, OngletInternetReleveAbsence, OngletInternetAbsences});
  return false;
}

}  // namespace korvo
