// FormaterDateFrancaise: a date-time written with a date pattern ("dd/mm/yyyy", "dddd d mmmm", "h\"h\"nn" ...)
// under fixed French settings, whatever the machine's locale: French day and month names, "/" between the parts
// of a date, ":" between those of a time.
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

// Patterns: d dd (day), ddd dddd (short and long day name), m mm (month), mmm mmmm (short and long month name),
// yy yyyy (year), h hh (hour), n nn (minute; m right after an hour is a minute too), s ss (second), z zzz
// (millisecond), "/" and ":" separators, text between double or single quotes copied as it is; letters are read
// in any case and any other character is copied.
std::string FormaterDateFrancaise(std::string_view AMotif, TDateTime ADate);

}  // namespace korvo
