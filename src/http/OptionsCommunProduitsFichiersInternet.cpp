#include "http/OptionsCommunProduitsFichiersInternet.h"

namespace korvo {

TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet() {
  static TypeOptionsCommunProduitsFichiersInternet options;
  return options;
}

void ReinitialiserOptionsCommunProduitsFichiersInternet() {
  OptionsCommunProduitsFichiersInternet() = TypeOptionsCommunProduitsFichiersInternet{};
}

}  // namespace korvo
