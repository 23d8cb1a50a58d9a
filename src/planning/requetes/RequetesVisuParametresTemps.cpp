#include "planning/requetes/RequetesVisuParametresTemps.h"

#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

namespace {

std::string Grouper(std::string AChiffres) {
  for (size_t i = AChiffres.size(); i > 3; i -= 3) AChiffres.insert(i - 3, 1, ' ');
  return AChiffres;
}

}  // namespace

std::string TRequetesVisuParametresTemps::DureeDemiPlacesSurGrille(uint32_t ANombre, int32_t APlacesParHeure,
                                                                   bool AGrouper, std::string_view ASeparateur) {
  static const char* const Sixiemes[] = {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
  static const char* const Huitiemes[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
  static const char* const Quarts[] = {"00", "15", "30", "45"};
  static const char* const Demies[] = {"00", "30"};
  const char* const* minutes = nullptr;
  uint32_t parHeure = 0;  // half-places per hour
  switch (APlacesParHeure) {
    case 6:
      minutes = Sixiemes, parHeure = 12;
      break;
    case 4:
      minutes = Huitiemes, parHeure = 8;
      break;
    case 2:
      minutes = Quarts, parHeure = 4;
      break;
    case 1:
      minutes = Demies, parHeure = 2;
      break;
    default:
      return {};
  }
  const std::string heures = std::to_string(ANombre / parHeure);
  std::string texte = (AGrouper ? Grouper(heures) : heures) + std::string(ASeparateur) + minutes[ANombre % parHeure];
  if (!ASeparateur.empty() && texte.find(ASeparateur) == 1) texte.insert(0, 1, ' ');
  return texte;
}

std::string TRequetesVisuParametresTemps::DureeDemiPlacesSurGrille(uint32_t ANombre, int32_t APlacesParHeure,
                                                                   bool AGrouper) {
  return DureeDemiPlacesSurGrille(ANombre, APlacesParHeure, AGrouper, LireChaine(RequetesVisuParametresTemps_RS_H));
}

std::string TRequetesVisuParametresTemps::StrDureeDemiPlaces(uint32_t ANombre, bool AGrouper,
                                                             std::string_view ASeparateur) const {
  return DureeDemiPlacesSurGrille(ANombre, ParametresTemps->PlacesParHeure(), AGrouper, ASeparateur);
}

std::string TRequetesVisuParametresTemps::StrDureeDemiPlaces(uint32_t ANombre, bool AGrouper) const {
  return DureeDemiPlacesSurGrille(ANombre, ParametresTemps->PlacesParHeure(), AGrouper);
}

}  // namespace korvo
