// The credential lookups shared by the query objects of students, staff, teachers and display panels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "planning/schema/TableZK_Authentifiant.h"

namespace korvo {

// The individual whose credential of that way and kind has the clear login (compared in its enciphered form, case
// and accents ignored); 0 when none.
uint32_t IndividuDeLogin(TXiAuthentifiant& AXi, std::string_view ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                         TypeGenreConnexion AGenreConnexion);
// The clear password of the individual's GAut_Net credential of that kind; empty when none. The clear value is for
// in-process callers only: never send it to a remote service nor write it to a journal.
std::string MotDePasseNetEnClair(TXiAuthentifiant& AXi, uint32_t AIndividu, TypeGenreConnexion AGenreConnexion);

}  // namespace korvo
