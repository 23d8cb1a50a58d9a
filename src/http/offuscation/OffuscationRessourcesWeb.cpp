#include "http/offuscation/OffuscationRessourcesWeb.h"

namespace korvo {

std::string OffusquerRessourceWeb(const std::string& ATexte, const std::string&, bool) { return ATexte; }

}  // namespace korvo
