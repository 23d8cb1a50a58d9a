// What the query objects share: genre and state masks, the grey of mixed colours, sets of article numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_Ressource.h"

namespace korvo {

// Genre masks: bit g admits TypeGenreRessource g; a genre above 7 is in no mask.
inline constexpr TypeListeGenreRessource MasqueTousGenres = 63;
inline constexpr TypeListeGenreRessource MasqueClassesEtParties = 28;  // Classe, TD, Option
inline constexpr TypeListeGenreRessource MasquePublic = 30;            // Groupe, Classe, TD, Option
inline constexpr TypeListeGenreRessource MasqueSalles = 32;
inline constexpr TypeListeGenreRessource MasqueProfesseurs = 1;
// State masks: bit e admits TypeEtatCours e; 14 admits the placed states (Impose, TjsPose, Pose).
using TypeMasqueEtatsCours = uint8_t;
inline constexpr TypeMasqueEtatsCours MasqueTousEtats = 63;
inline constexpr TypeMasqueEtatsCours MasqueEtatsPlaces = 14;
// The colour of resources that do not share one.
inline constexpr TColor CouleurGrise = 8421504;
// The head count of a room without an entered one.
inline constexpr int32_t CapaciteIllimitee = 2147483647;

constexpr bool GenreDansMasque(uint32_t AGenre, TypeListeGenreRessource AMasque) {
  return AGenre <= 7 && ((AMasque >> AGenre) & 1u) != 0;
}
constexpr bool EtatDansMasque(uint32_t AEtat, TypeMasqueEtatsCours AMasque) {
  return AEtat <= 7 && ((AMasque >> AEtat) & 1u) != 0;
}
constexpr bool EtatPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose || AEtat == Pose; }

// Sorts and drops repeats: the set form of a list of article numbers.
inline std::vector<uint32_t>& EnEnsemble(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace korvo
