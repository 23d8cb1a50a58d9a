// The 18 forms in which a person's name is shown, built from a civility, a name and a first name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

// 0 name; 1 civility name; 2 first name; 3 name first name; 4 civility name first name; 5 name initial.;
// 6 civility name initial.; 7 initials; 8 initial. name; 9 civility initial. name; 10 first name name; 11 civility
// first name name; 12 first name; 13, 14 nothing; 15 first name; 16 as 3; 17 as 4.
using TypeFormeNom = uint8_t;

// The name in that form, trimmed; empty for a form above 17.
std::string FormaterNomSelonForme(std::string_view ACivilite, std::string_view ANom, std::string_view APrenom,
                                  TypeFormeNom AForme);

}  // namespace korvo
