#include "planning/requetes/RequetesRessourcesCours.h"

#include <algorithm>

#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo {

bool TRequetesRessourcesCours::OccupationSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine,
                                                       std::span<const uint8_t> AMasque, int32_t APlaceMax,
                                                       int32_t APlaceMin, TypeOccupationSalle& AOccupation) const {
  AOccupation.assign(52, {});
  if (!RequetesSalles->EstSalleMultiple(ASalle)) return false;
  const int32_t places = std::max(ParametresTemps->NombrePlacesSemaine(), 0);
  for (int32_t semaine : ADomaine.ToDynArray())
    if (semaine >= 1 && semaine <= 52)
      AOccupation[static_cast<size_t>(semaine - 1)].assign(static_cast<size_t>(places), 0);
  std::vector<uint32_t> salles{ASalle};
  for (uint32_t salle : RequetesSalles->ListeSallesDeSalleMultiple(ASalle)) salles.push_back(salle);
  TypeCours cours;
  for (uint32_t salle : salles) {
    const TypeListeCardinalDomaine paires =
        RequetesCours->ListeCoursEtDomainesDeRessource(salle, MasqueEtatsPlaces, true);
    for (const TypeCardinalDomaine& paire : paires) {
      const TypeDomaine semaines = paire.Domaine * ADomaine;
      if (semaines.EstVide()) continue;
      XiCours->LireArticleExistant(paire.Numero, cours);
      const int32_t debut = std::max(cours.Place, APlaceMin);
      const int32_t fin = std::min({cours.Place + cours.Duree - 1, APlaceMax, places - 1});
      for (int32_t semaine : semaines.ToDynArray()) {
        std::vector<int32_t>& ligne = AOccupation[static_cast<size_t>(semaine - 1)];
        for (int32_t p = std::max(debut, 0); p <= fin; ++p)
          if (AMasque.empty() || static_cast<size_t>(p) >= AMasque.size() || AMasque[static_cast<size_t>(p)] == 0)
            ++ligne[static_cast<size_t>(p)];
      }
    }
  }
  return true;
}

int32_t TRequetesRessourcesCours::OccupationMaxSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine,
                                                             std::span<const uint8_t> AMasque, int32_t APlaceMax,
                                                             int32_t APlaceMin) const {
  TypeOccupationSalle occupation;
  if (!OccupationSalleMultiple(ASalle, ADomaine, AMasque, APlaceMax, APlaceMin, occupation)) return 0;
  int32_t maximum = 0;
  for (const std::vector<int32_t>& ligne : occupation)
    for (int32_t n : ligne) maximum = std::max(maximum, n);
  return maximum;
}

}  // namespace korvo
