#include "planning/schema/ParametresZK_Site.h"

#include <algorithm>

#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

TParametresSite::TParametresSite(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {
  Reinitialiser();
}

void TParametresSite::Reinitialiser() {
  const int32_t placesParHeure = FParametresTemps ? FParametresTemps->PlacesParHeure() : 0;
  const int32_t placesParJour = FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0;
  TypeParametresSite v;
  const int32_t heures[3] = {2, 4, 8};
  for (size_t i = 0; i < 3; ++i)
    v.PositionPause[i] = std::clamp(heures[i] * placesParHeure, 0, std::max(placesParJour, 0));
  v.MaxChangements = {1, 1};
  RemplacerValeurs(v);
}

}  // namespace korvo
