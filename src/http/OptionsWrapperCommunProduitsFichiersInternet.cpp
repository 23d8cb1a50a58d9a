#include "http/OptionsWrapperCommunProduitsFichiersInternet.h"

namespace korvo {

TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet() {
  InitialiserRTTI(&OptionsCommunProduitsFichiersInternet(), TypeOptionsCommunProduitsFichiersInternet{});
}

std::vector<std::string> InitialiserOptionsCommunProduitsFichiersInternet() {
  TOptionsWrapperCommunProduitsFichiersInternet options;
  return options.ChargerEtJournaliser();
}

}  // namespace korvo
