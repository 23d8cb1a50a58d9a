// The texts under which the enumerations of courses and of their attributes appear in SQL rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvo {

inline constexpr std::array<const char*, 3> kTextesParenteCours = {"CoursPere", "CoursFils", "CoursSimple"};
inline constexpr std::array<const char*, 6> kTextesEtatCours = {"EnEchec", "Impose", "Toujours posé",
                                                                "Pose",    "APoser", "NonPlacable"};
inline constexpr std::array<const char*, 3> kTextesCompactabilite = {"NonIdentique", "NonCompactable", "NonEvaluable"};
inline constexpr std::array<const char*, 3> kTextesFractionnement = {"NonFractionnable", "SansSuperposition",
                                                                     "Superposable"};
inline constexpr std::array<const char*, 9> kTextesRaisonEchec = {
    "Indetermine",    "AucuneSolution", "TropDIndisponibilites", "PasAssezPlacesDisponibles", "DebordementMHH",
    "DebordementMHJ", "DebordementMMH", "DebordementMMJ",        "TropDeCoursMemeMatiere"};
inline constexpr std::array<const char*, 2> kTextesProtectionAcces = {"AccesLibre", "AccesProtege"};
inline constexpr std::array<const char*, 2> kTextesGenreModifiant = {"dmUtilisateur", "dmRessource"};
inline constexpr std::array<const char*, 4> kTextesStatusExportationTaviron = {
    "STV_ExporterNotation", "STV_ExporterVesk", "STV_NonExporte", "STV_ExporterSeulementNotation"};

// The text of a stored ordinal; empty past the last one.
template <size_t N>
std::string TexteEnumeration(const std::array<const char*, N>& textes, uint8_t valeur) {
  return valeur < N ? textes[valeur] : "";
}

// The members of a compaction set in their order, joined by ", "; the empty set gives "".
inline std::string TexteCompactabilite(uint8_t ensemble) {
  std::string texte;
  for (size_t i = 0; i < kTextesCompactabilite.size(); ++i)
    if (ensemble & (1u << i)) texte += (texte.empty() ? "" : ", ") + std::string(kTextesCompactabilite[i]);
  return texte;
}

}  // namespace korvo
