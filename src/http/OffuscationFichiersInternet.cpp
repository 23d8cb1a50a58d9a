#include "http/OffuscationFichiersInternet.h"

namespace korvo {

std::string OffusquerFichierInternet(const std::string& ATexte, const std::string&, bool,
                                     const TypeOptionsOffuscateurFichiersInternet&, TTraceSimple*) {
  return ATexte;
}

}  // namespace korvo
