#include "planning/requetes/RequetesParametresTemps.h"

#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

// The grid's columns are its working days from the first one on, so the column alone names the day: adding the
// first working day again (as a shifted grid once did) would move every place of a grid that starts after Monday.
TypeJourZK TRequetesParametresTemps::PlaceDansLaGrilleEnJourZK(int32_t APlace) const {
  const int32_t placesParJour = ParametresTemps->GetPlacesParJour();
  const int32_t colonne = placesParJour > 0 && APlace > 0 ? APlace / placesParJour : 0;
  return static_cast<TypeJourZK>(ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(colonne));
}

}  // namespace korvo
