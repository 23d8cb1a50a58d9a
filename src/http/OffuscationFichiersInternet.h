// The obfuscation of a script or style sheet read from disk, with the options of the web files.
#pragma once

#include <string>

#include "http/OptionsCommunProduitsFichiersInternet.h"

namespace korvo {

class TTraceSimple;

// The text shrunk as the options say (comments, debug zones, asserts, blanks, line length); ACss: a style sheet
// (the script-only passes are skipped). ATrace may be null.
std::string OffusquerFichierInternet(const std::string& ATexte, const std::string& ANomFichier, bool ACss,
                                     const TypeOptionsOffuscateurFichiersInternet& AOptions, TTraceSimple* ATrace);

}  // namespace korvo
