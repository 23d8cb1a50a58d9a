// A result as one text for the console: its message, then its sub-results (each child followed by its own
// descendants), one per line.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Resultat.h"

namespace korvo {

KORVO_RS(FormatageResultat, Detail, "Détail :");

// The message; with sub-results, an empty line, "Détail :", then each sub-result's message on a line of its own.
std::string FormaterResultat(IResultat* aResultat);
// The message, then for each sub-result a line break, aAvantSousResultat and its message. Empty for nil.
std::string FormaterResultat(IResultat* aResultat, const std::string& aAvantSousResultat);

}  // namespace korvo
