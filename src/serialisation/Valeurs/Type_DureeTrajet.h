// TypeDureeTrajet: a travel requirement between two sites (its kind, then its value) and MaxDureeTrajet, the
// larger of two in that order.
#pragma once

#include <cstdint>

namespace korvo {

// Genre: 0 none, 1 a travel duration, 2 a value held negated in the travel table, 3 a special code.
struct TypeDureeTrajet {
  uint8_t Genre = 0;
  int32_t Valeur = 0;
  friend bool operator==(const TypeDureeTrajet&, const TypeDureeTrajet&) = default;
};

// ADestination becomes the larger of the two pairs by (Genre unsigned, then Valeur signed).
constexpr void MaxDureeTrajet(TypeDureeTrajet& ADestination, const TypeDureeTrajet& ASource) {
  if (ASource.Genre > ADestination.Genre)
    ADestination = ASource;
  else if (ASource.Genre == ADestination.Genre && ASource.Valeur > ADestination.Valeur)
    ADestination.Valeur = ASource.Valeur;
}

}  // namespace korvo
