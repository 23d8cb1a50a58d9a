// TUtilitairesCouleur: the pixel and colour-value forms, grey levels, the RGB/HSL/HSV conversions (single precision,
// rounded halves to even) and the dominant colour of a picture. No Qt header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"

class QImage;

namespace korvo {

class TUtilitairesCouleur {
 public:
  TUtilitairesCouleur() = delete;

  // The high byte is dropped (no system-colour lookup).
  static TypeCouleurRGB GetRGB(int32_t ACol);
  static TColor SetRGB(uint8_t AR, uint8_t AG, uint8_t AB);
  static TColor SetRGB(TypeCouleurRGB ARGB);
  // A 32-bit pixel word (blue in the low byte) and back; the fourth byte is the pixel's high byte.
  static TypeCouleurRGB PixelEnRGB(uint32_t APixel);
  static uint32_t RGBEnPixel(TypeCouleurRGB ARGB);
  static bool EstUnNiveauDeGris(TypeCouleurRGB ARGB);
  static bool EstUnNiveauDeGris(TColor AColor);
  // Red, green and blue equal (the fourth byte ignored).
  static bool CouleursIdentique(TypeCouleurRGB AC1, TypeCouleurRGB AC2);

  // Hue in degrees (0 to 360), the others in percent; whole numbers held in reals.
  static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
  static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
  static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);

  // The most frequent colour of `nombre` 32-bit pixels; among equally frequent ones, the first to reach the count.
  static TColor CouleurDominante(const uint32_t* APixels, size_t ANombre);
  // The same over a picture converted to 32-bit pixels, walked bottom row first. EInvalidOperation for a picture
  // without rows.
  static TColor CouleurDominante(const QImage& AImage);
};

}  // namespace korvo
