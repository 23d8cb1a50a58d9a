// TypeProduitKorvo: the programs of the maker, and the product name of the three products that have one.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

enum class TypeProduitKorvo : uint8_t {
  tpkNonAffecte,
  tpkZekora,
  tpkVesk,
  tpkTaviron,
  tpkAutreProduit,
  tpkBaseUtilisateurs,
  tpkTestClientServeur,
  tpkOutil,
};

// "ZEKORA", "VESK", "TAVIRON"; empty for the other kinds.
std::string NomProduitKorvo(TypeProduitKorvo produit);

}  // namespace korvo
