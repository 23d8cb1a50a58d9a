// The nature of a curriculum subject: mandatory or elective.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace korvo {

enum TypeNatureApport : uint8_t { NA_Obligatoire, NA_AuChoix };
BOOST_DESCRIBE_ENUM(TypeNatureApport, NA_Obligatoire, NA_AuChoix)

// "Obligatoire", "AuChoix"; any other value leaves the text as it was.
inline void LibelleGenreMatiereCursus(uint8_t ANature, std::string& ATexte) {
  if (ANature == NA_Obligatoire) ATexte = "Obligatoire";
  if (ANature == NA_AuChoix) ATexte = "AuChoix";
}

}  // namespace korvo
