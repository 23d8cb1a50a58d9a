#include "Librairies/ComposantsTransitoires/PlacementSelec.h"

#include <algorithm>

namespace korvo {

TPlacementSelec PlacerSelecPresDe(const TRectControle& AReference, const TRectControle& AZone, int32_t AW, int32_t AH) {
  constexpr int32_t kEcart = 5;
  constexpr int32_t kHauteurMinimale = 20;
  const int32_t x = AReference.Right + kEcart;
  const int32_t y = AReference.Bottom + kEcart;
  const int32_t dx = x + AW - AZone.Right;
  const int32_t dy = y + AH - AZone.Bottom;
  TPlacementSelec r{x, y, AH};
  if (dx <= 0 && dy > 0) {
    r.Top = AZone.Bottom - AH;
  } else if (dx > 0 && dy <= 0) {
    r.Left = x - dx;
  } else if (dx > 0 && dy > 0) {
    if (AH < AW) {
      r.Left = std::max(AZone.Left, AReference.Left - AW - kEcart);
      r.Top = AZone.Bottom - AH;
    } else {
      r.Left = x - dx;
      r.Top = std::max(AZone.Top, AReference.Top - AH - kEcart);
    }
  }
  if (r.Top < AZone.Top) {
    r.Hauteur = std::max(kHauteurMinimale, AH - (AZone.Top - r.Top));
    r.Top = AZone.Top;
  }
  return r;
}

}  // namespace korvo
