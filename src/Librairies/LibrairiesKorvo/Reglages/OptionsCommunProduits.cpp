#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"

namespace korvo {

TypeOptionsCommunProduits& OptionsCommunProduits() {
  static TypeOptionsCommunProduits options;
  return options;
}

void ReinitialiserOptionsCommunProduits() { OptionsCommunProduits() = TypeOptionsCommunProduits{}; }

}  // namespace korvo
