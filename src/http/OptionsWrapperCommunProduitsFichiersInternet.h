// The option set "Options CommunProduits Fichiers Internet", bound from the description of the web files' record,
// and its loading from its override file at the program's start.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperRTTI.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"

namespace korvo {

class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
  KORVO_CLASSE(TOptionsWrapperCommunProduitsFichiersInternet, TOptionsWrapper)
 public:
  TOptionsWrapperCommunProduitsFichiersInternet();
};

// Start-up, once, by the program's composition root: the set from its override file, each change journalled.
std::vector<std::string> InitialiserOptionsCommunProduitsFichiersInternet();

}  // namespace korvo
