// TypeLibelleHeure: one hour or sequence label of the grid, its text (at most six characters, "08h30") and where
// it is shown: on the timetable screen and printouts, on the planning screen and printouts.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {

struct TypeLibelleHeure {
  TypeStrLibelleHeure Libelle;
  bool VisibleEcranVesk = false;
  bool VisibleImpressionVesk = false;
  bool VisibleEcranPlanning = false;
  bool VisibleImpressionPlanning = false;
  friend bool operator==(const TypeLibelleHeure&, const TypeLibelleHeure&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLibelleHeure, (),
                      (Libelle, VisibleEcranVesk, VisibleImpressionVesk, VisibleEcranPlanning,
                       VisibleImpressionPlanning))

// "08h30": hours and minutes on two digits each around the letter "h".
std::string TexteLibelleHeure(int32_t AMinutesDepuisMinuit);
// A label shown everywhere, or nowhere.
TypeLibelleHeure LibelleHeure(std::string_view ATexte, bool AVisible);

}  // namespace korvo
