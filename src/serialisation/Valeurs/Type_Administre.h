// TypeAdministre: the person that rights and protections are given to, a user group or a user, by kind and
// article number; its comparer and the French names of the kinds.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/GestionnairesValeurs.h"

namespace korvo {

KORVO_RS(Type_GenreAdministre, Groupe, "Groupe utilisateur");
KORVO_RS(Type_GenreAdministre, User, "Utilisateur");

enum TypeGenreAdministre : uint8_t { Grp, User };
BOOST_DESCRIBE_ENUM(TypeGenreAdministre, Grp, User)

// "Groupe utilisateur" or "Utilisateur".
std::string GenreAdministreEnTexte(TypeGenreAdministre AGenre);

// Kind first, then number (unsigned): -1, 0 or 1.
struct TComparerAdministre : TComparerDecl {
  static int32_t ComparerAdministre(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerAdministre; }
};

struct TypeAdministre {
  using DefaultComparer = TComparerAdministre;
  TypeGenreAdministre Genre = Grp;
  uint32_t NumeroAdministre = 0;
  friend bool operator==(const TypeAdministre&, const TypeAdministre&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAdministre, (), (Genre, NumeroAdministre))

// The stored and transmitted form of an administered person: its kind as one byte, kept as read so that a kind out
// of bounds can be reported, then the persistent identifier of its copy.
struct TypeNetAdministre {
  uint8_t Genre = Grp;
  uint32_t IdentAdministre = 0;
  friend bool operator==(const TypeNetAdministre&, const TypeNetAdministre&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeNetAdministre, (), (Genre, IdentAdministre))

}  // namespace korvo
