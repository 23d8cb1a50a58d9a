// Rounded outlines: the corners that are rounded and the region of a rectangle with those corners rounded at a
// radius. Values; safe from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

enum class TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };

// A set of corners, one bit each (1, 2, 4, 8 in the order of the kinds).
class TCoinsArrondis {
 public:
  constexpr TCoinsArrondis() = default;
  constexpr TCoinsArrondis(std::initializer_list<TCoinsArrondisKind> ACoins) {
    for (TCoinsArrondisKind c : ACoins) FBits |= Bit(c);
  }
  constexpr bool Contient(TCoinsArrondisKind ACoin) const { return (FBits & Bit(ACoin)) != 0; }
  constexpr uint8_t Bits() const { return FBits; }
  constexpr bool operator==(const TCoinsArrondis&) const = default;

 private:
  static constexpr uint8_t Bit(TCoinsArrondisKind ACoin) { return static_cast<uint8_t>(1u << static_cast<int>(ACoin)); }
  uint8_t FBits = 0;
};

class TKvCustomArrondi {
 public:
  // The rounded-rectangle region from (ALeft, ATop) to (ARight + 1, ABottom + 1) with an ellipse of 2r + 1, r the
  // radius or, when the rectangle is narrower or lower than 2 × the radius, the smaller of its width and height;
  // each corner not in ACoinsArrondis squared by an r × r rectangle inside (ALeft, ATop, ARight, ABottom).
  static TRegionKorvo CalculerRegion(int ALeft, int ATop, int ARight, int ABottom, TCoinsArrondis ACoinsArrondis,
                                     int ARayonCourbure);
  // The radius CalculerRegion uses for that size.
  static int RayonEffectif(int ALargeur, int AHauteur, int ARayonCourbure);
};

}  // namespace korvo
