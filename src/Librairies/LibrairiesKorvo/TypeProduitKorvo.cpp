#include "Librairies/LibrairiesKorvo/TypeProduitKorvo.h"

namespace korvo {

std::string NomProduitKorvo(TypeProduitKorvo produit) {
  switch (produit) {
    case TypeProduitKorvo::tpkZekora:
      return "ZEKORA";
    case TypeProduitKorvo::tpkVesk:
      return "VESK";
    case TypeProduitKorvo::tpkTaviron:
      return "TAVIRON";
    default:
      return {};
  }
}

}  // namespace korvo
