// The obfuscation of the web files embedded at build time: comments, debug zones, asserts and needless blanks
// removed (blanks and asserts in scripts only), no line limit.
#pragma once

#include <string>

namespace korvo {

std::string OffusquerRessourceWeb(const std::string& ATexte, const std::string& ANomFichier, bool ACss);

}  // namespace korvo
