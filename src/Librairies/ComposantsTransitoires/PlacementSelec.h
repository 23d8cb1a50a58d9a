// Where the selection dialog goes beside the control it was opened from, without Qt: 5 pixels right of and below the
// reference rectangle, moved left, up or to the other side when the window would leave the work area, and shortened
// (never below 20) when its top would fall above the area.
#pragma once

#include <cstdint>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"

namespace korvo {

struct TPlacementSelec {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Hauteur = 0;
  bool operator==(const TPlacementSelec&) const = default;
};

// AReference and AZone right and bottom excluded; AW, AH the window's size.
TPlacementSelec PlacerSelecPresDe(const TRectControle& AReference, const TRectControle& AZone, int32_t AW, int32_t AH);

}  // namespace korvo
