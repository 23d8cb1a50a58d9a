// The hint windows' geometry, without Qt: the corner radius, the rectangles the rounded and bubble hints grow to,
// the bubble's placement beside its control with its orientation, and the bubble's outline with its tail.
// Orientations: 0 below with the tail left, 1 below with the tail right, 2 above with the tail left, 3 above with the
// tail right. Values; safe from any thread.
#pragma once

#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

// Right and bottom excluded.
struct TRectHint {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Largeur() const { return Right - Left; }
  int Hauteur() const { return Bottom - Top; }
  void Decaler(int ADx, int ADy) {
    Left += ADx;
    Right += ADx;
    Top += ADy;
    Bottom += ADy;
  }
  bool operator==(const TRectHint&) const = default;
};

inline constexpr int kRayonHintMax = 8;
inline constexpr int kBandeQueueBulle = 10;
inline constexpr int kLargeurMaxBulle = 200;

// min(W / 2, H / 2, 8).
int RayonHint(int ALargeur, int AHauteur);
// The text's rectangle grown for a rounded hint: the width by twice the radius. Answers the radius.
int AgrandirRectArrondi(TRectHint& ARect);
// The text's rectangle grown for a bubble: the width by twice the radius + 10, the height by 10. Answers the radius.
int AgrandirRectBulle(TRectHint& ARect);
// Moves the bubble's rectangle beside its control (screen coordinates) and into the monitor's area; answers the
// orientation.
int PlacerBulle(const TRectHint& AControle, const TRectHint& AMoniteur, TRectHint& ARect);
// The bubble's outline on a W × H window: the rounded rectangle (corners 2r) leaving 10-pixel bands on the tail's
// side and end, with the triangle whose tip is the window's corner on the tail's side.
TRegionKorvo RegionBulle(int ALargeur, int AHauteur, int ARayon, int AOrientation);
// The bubble's text rectangle in its client rectangle.
TRectHint RectTexteBulle(int ALargeur, int AHauteur, int ARayon, int AOrientation);

}  // namespace korvo
