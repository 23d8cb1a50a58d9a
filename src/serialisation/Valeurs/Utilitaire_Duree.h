// Hours and minutes written and read as hours, "h", minutes ("8h05").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(Utilitaire_Duree, Const_h, "h");
KORVO_RS(Utilitaire_Duree, FormatHoraire_ss, "%sh%s");

// The hours before the first "h" and the minutes after it (both trimmed; 0 when not a number); without "h" the
// whole text is the hours.
void LireHeureEtMinutes(std::string_view ATexte, int32_t& AHeures, int32_t& AMinutes);
// Minutes outside 0..59 borrow or carry one hour, negative hours add 24, with A24Heures hours modulo 24; the
// hours are filled on the left with the fill character up to two characters, then trimmed.
std::string FormaterHeureEtMinutes(int32_t AHeures, int32_t AMinutes, char ARemplissage, bool A24Heures);

}  // namespace korvo
