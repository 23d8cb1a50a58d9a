// The 21 formats in which a person's name is shown in letters, lists and exports, and the initials of a first name.
// Plain functions, safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

// 0 to 17 as the forms of FormesNom.h (FormaterNomSelonForme); 18, 19 nothing; 20 a student's first first name
// (the first word of the trimmed first name), nothing for other persons.
using TypeFormatNom = uint8_t;
inline constexpr TypeFormatNom NombreFormatsNom = 21;

// The name in that format, trimmed: C the civility's name, N the name, P the first name(s); empty for a format above
// 20. AEleve: the person is a student (format 20).
std::string NomPersonneSelonFormat(std::string_view ACivilite, std::string_view ANom, std::string_view APrenom,
                                   TypeFormatNom AFormat, bool AEleve);

// The initials of the first word of a first name, each piece of a hyphenated word as its capital and ".", joined by
// "-": "Jean-Luc Pierre" -> "J.-L."; leading hyphens are dropped ("-Anne" -> "A.").
std::string InitialesPrenom(std::string_view APrenom);

}  // namespace korvo
