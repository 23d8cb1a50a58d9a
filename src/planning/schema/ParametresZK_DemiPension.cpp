#include "planning/schema/ParametresZK_DemiPension.h"

#include <algorithm>
#include <limits>

#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

namespace {
bool PauseValide(TypePause p) { return p >= 1 && p <= NombrePausesDemiPension; }

// v x nouvelles / anciennes in 64 bits, brought back within V's range.
template <class V>
V Proportion(V v, int32_t anciennes, int32_t nouvelles) {
  const int64_t r = static_cast<int64_t>(v) * nouvelles / anciennes;
  return static_cast<V>(std::clamp<int64_t>(r, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
}
}  // namespace

TParametresDemiPension::TParametresDemiPension(TParametresLibelleHeure* AParametresLibelleHeure,
                                               TParametresTemps* AParametresTemps)
    : FParametresLibelleHeure(AParametresLibelleHeure), FParametresTemps(AParametresTemps) {
  Reinitialiser();
}

bool TParametresDemiPension::GetPauseActive(TypePause APause) const {
  return PauseValide(APause) && FValeurs.PauseActive[APause - 1u];
}

int32_t TParametresDemiPension::GetPausePlace(TypePause APause) const {
  return PauseValide(APause) ? FValeurs.PausePlace[APause - 1u] : 0;
}

void TParametresDemiPension::SetPauseActive(TypePause APause, bool AValeur) {
  if (PauseValide(APause)) ChangerIndexe("APause", APause, FValeurs.PauseActive[APause - 1u], AValeur, "APauseActive");
}

void TParametresDemiPension::SetPausePlace(TypePause APause, int32_t AValeur) {
  if (PauseValide(APause)) ChangerIndexe("APause", APause, FValeurs.PausePlace[APause - 1u], AValeur, "APausePlace");
}

void TParametresDemiPension::AppliquerIndexes(const TDictionnaireParametres& parametres) {
  TypePause pause;
  if (!LireParametreValeur(parametres, "APause", pause) || !PauseValide(pause)) return;
  bool active;
  if (LireParametreValeur(parametres, "APauseActive", active))
    AppliquerValeur(FValeurs.PauseActive[pause - 1u], active, "APauseActive");
  int32_t place;
  if (LireParametreValeur(parametres, "APausePlace", place))
    AppliquerValeur(FValeurs.PausePlace[pause - 1u], place, "APausePlace");
}

void TParametresDemiPension::ConvertirPlacesParHeure(int32_t AAnciennesPlacesParHeure, int32_t APlacesParHeure) {
  if (AAnciennesPlacesParHeure <= 0 || APlacesParHeure <= 0 || AAnciennesPlacesParHeure == APlacesParHeure) return;
  auto convertir = [&](auto v) { return Proportion(v, AAnciennesPlacesParHeure, APlacesParHeure); };
  TypeParametresDemiPension v = FValeurs;
  v.Debut = convertir(v.Debut);
  v.Fin = convertir(v.Fin);
  const bool avecService = v.Duree > 0;
  v.Duree = convertir(v.Duree);
  if (avecService && v.Duree == 0) v.Duree = 1;
  v.EspacementMinimumClasse = convertir(v.EspacementMinimumClasse);
  v.EspacementMinimumProfesseur = convertir(v.EspacementMinimumProfesseur);
  v.PlaceDemiJournee = convertir(v.PlaceDemiJournee);
  for (int32_t& place : v.PausePlace) place = convertir(place);
  RemplacerValeurs(v);
}

void TParametresDemiPension::Reinitialiser() {
  const int32_t placesParHeure = FParametresTemps ? FParametresTemps->PlacesParHeure() : 0;
  const int32_t placesParJour = FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0;
  auto place = [&](int32_t heureDepuisDebut) {
    return std::clamp(heureDepuisDebut * placesParHeure, 0, std::max(placesParJour, 0));
  };
  TypeParametresDemiPension v;
  v.Debut = static_cast<uint32_t>(place(4));
  v.Fin = static_cast<uint32_t>(place(6));
  v.Duree = static_cast<uint32_t>(std::max(placesParHeure, 0));
  v.GenresRessources = static_cast<TypeGenresRessourcesEx>(GenreEnEnsemble(ProfesseurEx) | GenreEnEnsemble(ClasseEx));
  v.PlaceDemiJournee = place(5);
  RemplacerValeurs(v);
}

}  // namespace korvo
