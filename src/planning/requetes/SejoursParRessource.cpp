#include "planning/requetes/SejoursParRessource.h"

#include <algorithm>

#include "tables/IndexComparaison.h"

namespace korvo {

std::span<const TypeSejourEleve> TSejoursParRessource::SejoursDe(uint32_t ARessource) {
  const bool connue = ARessource < FListes.size();
  if (connue && FListes[ARessource].Generation == FGeneration) return FListes[ARessource].Sejours;
  std::vector<TypeSejourEleve> sejours;
  if (connue) sejours = std::move(FListes[ARessource].Sejours);
  sejours.clear();
  TypeRelationRessourceEleve cle;
  cle.NumeroRessource = ARessource;
  for (auto p = FTable->IndexNumeroRessource->Parcourir(cle, 1); p.ParcoursSuivant();) {
    const TypeRelationRessourceEleve& r = p.Article->Contenu;
    if (r.NumeroRessource != ARessource) break;
    sejours.push_back({r.NumeroEleve, r.DateEntree, r.DateSortie});
  }
  // A number without stays takes no place: the lists grow only up to numbers the relations name.
  if (!connue && sejours.empty()) return {};
  std::stable_sort(sejours.begin(), sejours.end(),
                   [](const TypeSejourEleve& a, const TypeSejourEleve& b) { return a.NumeroEleve < b.NumeroEleve; });
  if (!connue) FListes.resize(static_cast<size_t>(ARessource) + 1);
  TListe& liste = FListes[ARessource];
  liste.Sejours = std::move(sejours);
  liste.Generation = FGeneration;
  return liste.Sejours;
}

void TSejoursParRessource::Oublier(uint32_t ARessource) {
  if (ARessource < FListes.size()) FListes[ARessource].Generation = 0;
}

void TSejoursParRessource::ApresCreation(uint32_t ANumero) {
  if (const TypeRelationRessourceEleve* r = FTable->Contenu(ANumero)) Oublier(r->NumeroRessource);
}

bool TSejoursParRessource::AvantModification(uint32_t, const TypeRelationRessourceEleve& AActuel,
                                             const TypeRelationRessourceEleve&) {
  FRessourceAvant = AActuel.NumeroRessource;
  return true;
}

void TSejoursParRessource::ApresModification(uint32_t ANumero) {
  Oublier(FRessourceAvant);
  ApresCreation(ANumero);
}

bool TSejoursParRessource::AvantSuppression(uint32_t, const TypeRelationRessourceEleve& AActuel) {
  FRessourceAvant = AActuel.NumeroRessource;
  return true;
}

void TSejoursParRessource::ApresSuppression(uint32_t) { Oublier(FRessourceAvant); }

}  // namespace korvo
