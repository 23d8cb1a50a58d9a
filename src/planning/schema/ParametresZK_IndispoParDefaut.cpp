#include "planning/schema/ParametresZK_IndispoParDefaut.h"

#include <algorithm>

namespace korvo {

TParametresIndispoParDefaut::TParametresIndispoParDefaut() = default;

TParametresIndispoParDefaut::~TParametresIndispoParDefaut() = default;

namespace {
std::vector<int32_t> Ordonner(std::vector<int32_t> places) {
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}
}  // namespace

std::vector<int32_t> TParametresIndispoParDefaut::GetIndispoParDefaut(TypeGenreRessourceEx AGenre) const {
  if (AGenre == ProfesseurEx) return FValeurs.IndispoParDefautProfesseur;
  if (AGenre == ClasseEx) return FValeurs.IndispoParDefautClasse;
  return {};
}

std::vector<int32_t> TParametresIndispoParDefaut::GetVoeuParDefaut(TypeGenreRessourceEx AGenre) const {
  if (AGenre == ProfesseurEx) return FValeurs.VoeuParDefautProfesseur;
  if (AGenre == ClasseEx) return FValeurs.VoeuParDefautClasse;
  return {};
}

void TParametresIndispoParDefaut::SetIndispoParDefautProfesseur(std::vector<int32_t> APlaces) {
  Changer(FValeurs.IndispoParDefautProfesseur, Ordonner(std::move(APlaces)), "AIndispoParDefautProfesseur");
}
void TParametresIndispoParDefaut::SetVoeuParDefautProfesseur(std::vector<int32_t> APlaces) {
  Changer(FValeurs.VoeuParDefautProfesseur, Ordonner(std::move(APlaces)), "AVoeuParDefautProfesseur");
}
void TParametresIndispoParDefaut::SetIndispoParDefautClasse(std::vector<int32_t> APlaces) {
  Changer(FValeurs.IndispoParDefautClasse, Ordonner(std::move(APlaces)), "AIndispoParDefautClasse");
}
void TParametresIndispoParDefaut::SetVoeuParDefautClasse(std::vector<int32_t> APlaces) {
  Changer(FValeurs.VoeuParDefautClasse, Ordonner(std::move(APlaces)), "AVoeuParDefautClasse");
}

void TParametresIndispoParDefaut::ApresLecture() {
  for (std::vector<int32_t>* liste : {&FValeurs.IndispoParDefautProfesseur, &FValeurs.VoeuParDefautProfesseur,
                                      &FValeurs.IndispoParDefautClasse, &FValeurs.VoeuParDefautClasse})
    *liste = Ordonner(std::move(*liste));
}

}  // namespace korvo
