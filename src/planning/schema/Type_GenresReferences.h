// The genre enumerations through which records choose the table their reference field names (the planning base
// maps each value to a table): kinds of connections, of family elements, of curriculum contributions and of the
// author of a change.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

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

// What a curriculum subject belongs to: a curriculum or a module.
enum TypeGenreApport : uint8_t { ApportCursus, ApportModule };
BOOST_DESCRIBE_ENUM(TypeGenreApport, ApportCursus, ApportModule)

// Who made a change: a user (through a user copy) or a resource.
enum TypeGenreModifiant : uint8_t { dmUtilisateur, dmRessource };
BOOST_DESCRIBE_ENUM(TypeGenreModifiant, dmUtilisateur, dmRessource)

}  // namespace korvo
