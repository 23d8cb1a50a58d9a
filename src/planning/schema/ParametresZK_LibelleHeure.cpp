#include "planning/schema/ParametresZK_LibelleHeure.h"

#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

namespace {
constexpr int32_t kDebutJourneeMinutes = 8 * 60;
}

TParametresLibelleHeure::TParametresLibelleHeure(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps) {
  Reinitialiser();
}

TypeLibelleHeure* TParametresLibelleHeure::Libelle(TypePositionPlage APosition, int32_t APlace) {
  if (APlace < 0 || APlace >= NombreLibellesHeureParPosition) return nullptr;
  auto& libelles = APosition == H_Debut ? FValeurs.Debut : FValeurs.Fin;
  return &libelles[static_cast<size_t>(APlace)];
}

const TypeLibelleHeure* TParametresLibelleHeure::Libelle(TypePositionPlage APosition, int32_t APlace) const {
  return const_cast<TParametresLibelleHeure*>(this)->Libelle(APosition, APlace);
}

std::string TParametresLibelleHeure::GetHoraire(TypePositionPlage APosition, int32_t APlace) const {
  const TypeLibelleHeure* l = Libelle(APosition, APlace);
  return l ? l->Libelle.Texte() : std::string();
}
bool TParametresLibelleHeure::GetVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace) const {
  const TypeLibelleHeure* l = Libelle(APosition, APlace);
  return l && l->VisibleEcranVesk;
}
bool TParametresLibelleHeure::GetVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace) const {
  const TypeLibelleHeure* l = Libelle(APosition, APlace);
  return l && l->VisibleImpressionVesk;
}
bool TParametresLibelleHeure::GetVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace) const {
  const TypeLibelleHeure* l = Libelle(APosition, APlace);
  return l && l->VisibleEcranPlanning;
}
bool TParametresLibelleHeure::GetVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace) const {
  const TypeLibelleHeure* l = Libelle(APosition, APlace);
  return l && l->VisibleImpressionPlanning;
}
TypeLibelleHeure TParametresLibelleHeure::GetLibelle(TypePositionPlage APosition, int32_t APlace) const {
  const TypeLibelleHeure* l = Libelle(APosition, APlace);
  return l ? *l : TypeLibelleHeure{};
}

template <class V>
void TParametresLibelleHeure::ChangerLibelle(TypePositionPlage APosition, int32_t APlace, V TypeLibelleHeure::*AChamp,
                                             const V& AValeur, std::string_view ANom) {
  TypeLibelleHeure* l = Libelle(APosition, APlace);
  if (!l || l->*AChamp == AValeur) return;
  PreparerRollback();
  l->*AChamp = AValeur;
  ApresModification({CreerParametreValeur("APosition", APosition), CreerParametreValeur("APlace", APlace),
                     CreerParametreValeur(ANom, AValeur)},
                    &(l->*AChamp), ANom);
}

void TParametresLibelleHeure::SetHoraire(TypePositionPlage APosition, int32_t APlace, const std::string& AHoraire) {
  TypeLibelleHeure* l = Libelle(APosition, APlace);
  if (!l || l->Libelle == TypeStrLibelleHeure(AHoraire)) return;
  PreparerRollback();
  l->Libelle = TypeStrLibelleHeure(AHoraire);
  ApresModification({CreerParametreValeur("APosition", APosition), CreerParametreValeur("APlace", APlace),
                     CreerParametreValeur("AHoraire", l->Libelle.Texte())},
                    &l->Libelle, "AHoraire");
}
void TParametresLibelleHeure::SetVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ChangerLibelle(APosition, APlace, &TypeLibelleHeure::VisibleEcranVesk, AVisible, "AVisibleEcranVesk");
}
void TParametresLibelleHeure::SetVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ChangerLibelle(APosition, APlace, &TypeLibelleHeure::VisibleImpressionVesk, AVisible, "AVisibleImpressionVesk");
}
void TParametresLibelleHeure::SetVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ChangerLibelle(APosition, APlace, &TypeLibelleHeure::VisibleEcranPlanning, AVisible, "AVisibleEcranPlanning");
}
void TParametresLibelleHeure::SetVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ChangerLibelle(APosition, APlace, &TypeLibelleHeure::VisibleImpressionPlanning, AVisible,
                 "AVisibleImpressionPlanning");
}

void TParametresLibelleHeure::AppliquerIndexes(const TDictionnaireParametres& parametres) {
  TypePositionPlage position;
  int32_t place;
  if (!LireParametreValeur(parametres, "APosition", position) || !LireParametreValeur(parametres, "APlace", place))
    return;
  TypeLibelleHeure* l = position <= H_Fin ? Libelle(position, place) : nullptr;
  if (!l) return;
  std::string horaire;
  if (LireParametreValeur(parametres, "AHoraire", horaire)) {
    TypeStrLibelleHeure valeur(horaire);
    AppliquerValeur(l->Libelle, valeur, "AHoraire");
  }
  const std::pair<bool TypeLibelleHeure::*, const char*> drapeaux[] = {
      {&TypeLibelleHeure::VisibleEcranVesk, "AVisibleEcranVesk"},
      {&TypeLibelleHeure::VisibleImpressionVesk, "AVisibleImpressionVesk"},
      {&TypeLibelleHeure::VisibleEcranPlanning, "AVisibleEcranPlanning"},
      {&TypeLibelleHeure::VisibleImpressionPlanning, "AVisibleImpressionPlanning"}};
  for (const auto& [champ, nom] : drapeaux) {
    bool valeur;
    if (LireParametreValeur(parametres, nom, valeur)) AppliquerValeur(l->*champ, valeur, nom);
  }
}

void TParametresLibelleHeure::Reinitialiser() {
  TypeParametresLibelleHeure v;
  const int32_t placesParJour = FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0;
  const int32_t placesParHeure = FParametresTemps ? FParametresTemps->PlacesParHeure() : 0;
  const int32_t duree = placesParHeure > 0 ? 60 / placesParHeure : 60;
  for (int32_t p = 0; p < NombreLibellesHeureParPosition; ++p) {
    auto i = static_cast<size_t>(p);
    if (p >= placesParJour) {
      v.Debut[i] = LibelleHeure(TexteLibelleHeure(0), false);
      v.Fin[i] = LibelleHeure(TexteLibelleHeure(0), false);
      continue;
    }
    const bool debutHeure = placesParHeure <= 1 || p % placesParHeure == 0;
    const bool finHeure = placesParHeure <= 1 || (p + 1) % placesParHeure == 0;
    v.Debut[i] = LibelleHeure(TexteLibelleHeure(kDebutJourneeMinutes + p * duree), debutHeure);
    v.Fin[i] = LibelleHeure(TexteLibelleHeure(kDebutJourneeMinutes + (p + 1) * duree), finHeure);
  }
  RemplacerValeurs(v);
}

}  // namespace korvo
