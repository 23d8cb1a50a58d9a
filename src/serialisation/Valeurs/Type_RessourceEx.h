// TypeRessourceEx: a resource named by its kind (teacher, group, class, part, room, pupil ...) and its article
// number in the table of that kind; kind sets in two bytes, and the sorted set of resources.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/Ensemble.h"

namespace korvo {

enum TypeGenreRessourceEx : uint8_t {
  ProfesseurEx,
  GroupeEx,
  ClasseEx,
  PartieEx,
  SalleEx,
  EleveEx,
  ResponsableEx,
  PersonnelEx,
  MatiereEx,
  PartitionEx,
  InvalideEx
};
BOOST_DESCRIBE_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, ResponsableEx,
                    PersonnelEx, MatiereEx, PartitionEx, InvalideEx)

// Bit g is kind g.
using TypeGenresRessourcesEx = uint16_t;
constexpr TypeGenresRessourcesEx GenreEnEnsemble(TypeGenreRessourceEx AGenre) {
  return static_cast<TypeGenresRessourcesEx>(1u << AGenre);
}

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = ProfesseurEx;
  uint32_t Numero = 0;  // 0: none

  void Init(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
    Genre = AGenre;
    Numero = ANumero;
  }
  void InitInvalide() { Init(InvalideEx, 0); }
  bool EstInvalide() const { return Numero == 0 || Genre == InvalideEx; }
  friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
  // Kind first, then number.
  friend bool operator<(const TypeRessourceEx& a, const TypeRessourceEx& b) {
    return a.Genre != b.Genre ? a.Genre < b.Genre : a.Numero < b.Numero;
  }
};
BOOST_DESCRIBE_STRUCT(TypeRessourceEx, (), (Genre, Numero))

struct TOrdreRessourceEx {
  static int Comparer(const TypeRessourceEx& a, const TypeRessourceEx& b) { return (b < a) - (a < b); }
  static bool Egal(const TypeRessourceEx& a, const TypeRessourceEx& b) { return a == b; }
};
using TypeEnsembleRessourceEx = TypeEnsemble<TypeRessourceEx, TOrdreRessourceEx>;
extern template class TypeEnsemble<TypeRessourceEx, TOrdreRessourceEx>;

class TMethodesGenresRessources {
 public:
  TMethodesGenresRessources() = delete;
  static uint32_t GenresRessourcesExEnCardinal(TypeGenresRessourcesEx AValeur) { return AValeur; }
  // The low two bytes.
  static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(uint32_t AValeur) {
    return static_cast<TypeGenresRessourcesEx>(AValeur & 0xFFFFu);
  }
};

// The names of the kinds of the set, ascending, separated by ", " (kinds without a name of their own,
// ResponsableEx, PersonnelEx and MatiereEx, are left out).
std::string NomsGenresRessourcesEx(TypeGenresRessourcesEx AGenres);

}  // namespace korvo
