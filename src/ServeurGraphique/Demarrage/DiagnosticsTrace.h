// Debugging helpers: the text form (UTF-8, indented by two spaces) and the XML form of an interface or of a network
// order, written with the trace format; on an exception the text is its message. Not called by the program.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TOrdreReseau;

std::string TexteInterfacePourTrace(IInterface* AObjet);
std::string TexteOrdrePourTrace(TOrdreReseau* AOrdre);
std::string XmlInterfacePourTrace(IInterface* AObjet);
std::string XmlOrdrePourTrace(TOrdreReseau* AOrdre);

}  // namespace korvo
