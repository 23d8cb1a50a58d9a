// The genre enumerations through which records choose the table their reference field names (the planning base
// maps each value to a table): kinds of connections, of family elements, of curriculum contributions and of the
// author of a change.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace korvo {

enum TypeGenreConnexion : uint8_t {
  GConnex_Eleve,
  GConnex_Personnel,
  GConnex_Professeur,
  GConnex_Salle,
  GConnex_PanneauLumineux
};
BOOST_DESCRIBE_ENUM(TypeGenreConnexion, GConnex_Eleve, GConnex_Personnel, GConnex_Professeur, GConnex_Salle,
                    GConnex_PanneauLumineux)

// The kinds of articles that families classify.
enum TypeGenreFamilles : uint8_t {
  GF_Matieres,
  GF_Professeurs,
  GF_Classes,
  GF_Eleves,
  GF_Salles,
  GF_Cursus,
  GF_Modules,
  GF_Cours,
  GF_Entreprises,
  GF_MaitresDeStage,
  GF_PeriodesNotation,
  GF_PanneauLumineux
};
BOOST_DESCRIBE_ENUM(TypeGenreFamilles, GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus,
                    GF_Modules, GF_Cours, GF_Entreprises, GF_MaitresDeStage, GF_PeriodesNotation, GF_PanneauLumineux)

// A set of TypeGenreFamilles (two bytes): kind n at bit n.
using TypeGenresFamilles = uint16_t;
constexpr TypeGenresFamilles GenresFamilles(std::initializer_list<TypeGenreFamilles> AGenres) {
  TypeGenresFamilles r = 0;
  for (TypeGenreFamilles g : AGenres) r = static_cast<TypeGenresFamilles>(r | (1u << g));
  return r;
}
constexpr bool ContientGenreFamilles(TypeGenresFamilles AGenres, TypeGenreFamilles AGenre) {
  return AGenre <= GF_PanneauLumineux && ((AGenres >> AGenre) & 1u) != 0;
}
// The value's name ("GF_Matieres" ...), empty for a value outside the enumeration.
std::string GenreFamillesVersChaine(uint8_t AGenre);

// What a curriculum subject belongs to: a curriculum or a module.
enum TypeGenreApport : uint8_t { ApportCursus, ApportModule };
BOOST_DESCRIBE_ENUM(TypeGenreApport, ApportCursus, ApportModule)

// "ApportCursus", "ApportModule"; any other value leaves the text as it was.
void LibelleGenreApport(uint8_t AGenre, std::string& ATexte);

// Who made a change: a user (through a user copy) or a resource.
enum TypeGenreModifiant : uint8_t { dmUtilisateur, dmRessource };
BOOST_DESCRIBE_ENUM(TypeGenreModifiant, dmUtilisateur, dmRessource)

}  // namespace korvo
