// TypeGenreIndividu: the kinds of people that messages are sent to or are about, with their labels.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace korvo {

enum TypeGenreIndividu : uint8_t {
  GI_Enseignant,
  GI_Etudiant,
  GI_Parent,
  GI_Personnel,
  GI_ResponsableEntreprise,
  GI_MaitreDeStage
};
BOOST_DESCRIBE_ENUM(TypeGenreIndividu, GI_Enseignant, GI_Etudiant, GI_Parent, GI_Personnel, GI_ResponsableEntreprise,
                    GI_MaitreDeStage)

// "Enseignant", "Etudiant", "Parent", "Personnel", "Responsable d'entreprise", "Maître de stage"; empty for another
// ordinal.
std::string LibelleGenreIndividu(int32_t AGenre);
// The ordinal of a kind, as the records that keep it as an Integer hold it; ERangeError ("Valeur hors limites")
// for a value outside the enumeration.
int32_t GenreIndividuVersEntier(TypeGenreIndividu AGenre);

}  // namespace korvo
