// The values of resources: sets of resource genres, how overtime is counted, the period of the remote timetable,
// a teacher's telephones and birth information.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Adresse.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

// A set of TypeGenreRessource: genre n at bit n.
using TypeListeGenreRessource = uint8_t;
constexpr TypeListeGenreRessource GenresRessource(std::initializer_list<TypeGenreRessource> AGenres) {
  TypeListeGenreRessource r = 0;
  for (TypeGenreRessource g : AGenres) r = static_cast<TypeListeGenreRessource>(r | (1u << g));
  return r;
}

enum TypeModeCalculHS : uint8_t { AvecT3Min, CalculReel };
BOOST_DESCRIBE_ENUM(TypeModeCalculHS, AvecT3Min, CalculReel)

enum TypePeriodeVeskDeporte : uint8_t { pesd_Jour, pesd_Semaine };
BOOST_DESCRIBE_ENUM(TypePeriodeVeskDeporte, pesd_Jour, pesd_Semaine)

struct TypeTelephoneProfesseur {
  std::string Fixe;
  TypeTelephonePortable Portable;
  friend bool operator==(const TypeTelephoneProfesseur&, const TypeTelephoneProfesseur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeTelephoneProfesseur, (), (Fixe, Portable))

struct TypeInfoNaissanceProfesseur {
  TDateTime Date;
  friend bool operator==(const TypeInfoNaissanceProfesseur&, const TypeInfoNaissanceProfesseur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeInfoNaissanceProfesseur, (), (Date))

}  // namespace korvo
